// Rich text parser: a single left-to-right scan with a stack of open colour spans.
// Tags are recognised only in their exact form; everything else falls through as text.
#include "engine/text/rich_text.h"

namespace engine {
namespace {

constexpr std::string_view kOpenPrefix = "<color=";
constexpr std::string_view kClose = "</color>";

// The colour of a well-formed opening tag at the start of `text`, and the tag's length.
bool ReadOpenTag(std::string_view text, Color& color, size_t& length) {
    if (!text.starts_with(kOpenPrefix)) return false;
    const size_t end = text.find('>', kOpenPrefix.size());
    if (end == std::string_view::npos) return false;
    bool ok = false;
    color = Color::FromHex(text.substr(kOpenPrefix.size(), end - kOpenPrefix.size()), &ok);
    length = end + 1;
    return ok;
}

void Append(std::vector<TextRun>& runs, char c, const std::vector<Color>& open, Color base) {
    const bool has_color = !open.empty();
    const Color color = has_color ? open.back() : base;
    if (runs.empty() || runs.back().has_color != has_color || runs.back().color != color) {
        runs.push_back({{}, color, has_color});
    }
    runs.back().text += c;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view markup, Color base) {
    std::vector<TextRun> runs;
    std::vector<Color> open;
    size_t i = 0;
    while (i < markup.size()) {
        const std::string_view rest = markup.substr(i);
        Color color;
        size_t length = 0;
        if (ReadOpenTag(rest, color, length)) {
            open.push_back(color);
            i += length;
        } else if (!open.empty() && rest.starts_with(kClose)) {
            open.pop_back();
            i += kClose.size();
        } else {
            Append(runs, markup[i], open, base);
            ++i;
        }
    }
    return runs;
}

std::string StripRichText(std::string_view markup) {
    std::string text;
    for (const TextRun& run : ParseRichText(markup)) text += run.text;
    return text;
}

}  // namespace engine
