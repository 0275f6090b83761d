// Rendered rich text: one texture per (markup, size, colour, bold, alignment, wrap width),
// evicted a few seconds after its last use.
#include "engine/backend/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/backend/render/draw_list.h"
#include "engine/backend/render/fonts.h"
#include "engine/text/rich_text.h"

namespace engine {
namespace {

// Rich text is short; a handful of lines at most.
constexpr int kMaxLines = 64;

uint32_t PackStyle(const TextStyle& style) {
    const uint32_t size = static_cast<uint32_t>(std::clamp(style.pixel_size, 1, 4095));
    return size | (style.bold ? 1u << 12 : 0u) | (static_cast<uint32_t>(style.align) << 13);
}

uint32_t PackRgb(Color color) {
    const Color32 c = color.ToBytes();
    return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

struct Piece {
    SDL_Surface* surface = nullptr;
    int line = 0;
    int x = 0;  // within its line
};

// A stretch of one colour on one line, before it is rendered.
struct Fragment {
    std::string text;
    SDL_Color color;
    int line = 0;
};

int MeasureWidth(TTF_Font* font, const std::string& text) {
    int width = 0, height = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return 0;
    return width;
}

size_t NextCodePoint(const std::string& text, size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

// Cuts the runs into lines: at every line break and, with a width, where the next word would
// run past it (a word longer than the width breaks where it must). Colours carry across breaks.
class LineBreaker {
  public:
    LineBreaker(TTF_Font* font, int width) : font_(font), width_(width) {}

    void Add(const std::string& text, SDL_Color color) {
        size_t start = 0;
        while (start <= text.size()) {
            const size_t end = std::min(text.find('\n', start), text.size());
            if (width_ > 0)
                AddWrapped(text.substr(start, end - start), color);
            else
                Emit(text.substr(start, end - start), color, 0);
            if (end == text.size()) break;
            NewLine(false);
            start = end + 1;
        }
    }

    std::vector<Fragment>& fragments() { return fragments_; }
    int lines() const { return line_ + 1; }

  private:
    // Words keep the spaces before them; a space at a wrapped line's start is dropped.
    void AddWrapped(const std::string& segment, SDL_Color color) {
        size_t at = 0;
        while (at < segment.size()) {
            size_t word_end = segment.find_first_not_of(' ', at);
            if (word_end == std::string::npos) word_end = segment.size();
            word_end = std::min(segment.find(' ', word_end), segment.size());
            std::string word = segment.substr(at, word_end - at);
            at = word_end;
            if (wrapped_start_) word.erase(0, word.find_first_not_of(' '));
            int width = MeasureWidth(font_, word);
            if (x_ > 0 && x_ + width > width_) {
                NewLine(true);
                word.erase(0, std::min(word.find_first_not_of(' '), word.size()));
                width = MeasureWidth(font_, word);
            }
            while (width > width_ && x_ == 0 && word.size() > 1) {
                const size_t cut = LongestFit(word);
                Emit(word.substr(0, cut), color, MeasureWidth(font_, word.substr(0, cut)));
                NewLine(true);
                word.erase(0, cut);
                width = MeasureWidth(font_, word);
            }
            Emit(word, color, width);
        }
    }

    // At least one character, so a long word always moves on.
    size_t LongestFit(const std::string& word) const {
        size_t fit = NextCodePoint(word, 0);
        for (size_t next = NextCodePoint(word, fit); fit < word.size();
             next = NextCodePoint(word, next)) {
            if (MeasureWidth(font_, word.substr(0, next)) > width_) break;
            fit = next;
        }
        return fit;
    }

    void Emit(const std::string& text, SDL_Color color, int width) {
        if (text.empty()) return;
        wrapped_start_ = false;
        x_ += width;
        if (!fragments_.empty()) {
            Fragment& last = fragments_.back();
            if (last.line == line_ && last.color.r == color.r && last.color.g == color.g &&
                last.color.b == color.b && last.color.a == color.a) {
                last.text += text;
                return;
            }
        }
        fragments_.push_back({text, color, line_});
    }

    void NewLine(bool wrapped) {
        if (line_ + 1 < kMaxLines) ++line_;
        x_ = 0;
        wrapped_start_ = wrapped;
    }

    TTF_Font* font_;
    int width_;
    std::vector<Fragment> fragments_;
    int line_ = 0;
    int x_ = 0;
    bool wrapped_start_ = false;
};

}  // namespace

size_t TextCache::Hash::operator()(const KeyView& k) const {
    size_t h = std::hash<std::string_view>{}(k.markup);
    // Style and colour as one 64-bit word: where size_t has 32 bits its hash folds both halves.
    const uint64_t style_rgb = uint64_t{k.style} << 32 | k.rgb;
    h ^= std::hash<uint64_t>{}(style_rgb) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h ^= static_cast<size_t>(k.wrap) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

TextCache::TextCache(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_)
        if (entry.text.texture) SDL_DestroyTexture(entry.text.texture);
}

TextTexture TextCache::Get(std::string_view markup, const TextStyle& style) {
    if (markup.empty()) return {};
    const KeyView view{markup, PackStyle(style), PackRgb(style.color),
                       std::max(0, style.wrap_width)};
    auto it = entries_.find(view);
    if (it == entries_.end()) {
        Key key{std::string(markup), view.style, view.rgb, view.wrap};
        it = entries_.emplace(std::move(key), Entry{Render(markup, style), 0}).first;
    }
    it->second.last_used = frame_;
    return it->second.text;
}

void TextCache::EndFrame() {
    ++frame_;
    std::erase_if(entries_, [&](auto& item) {
        if (frame_ - item.second.last_used <= kEvictAfterFrames) return false;
        if (item.second.text.texture) SDL_DestroyTexture(item.second.text.texture);
        return true;
    });
}

TextTexture TextCache::Render(std::string_view markup, const TextStyle& style) {
    TTF_Font* font = fonts_.Get(style.pixel_size, style.bold);
    if (!font) return {};
    Color base = style.color;
    base.a = 1;  // the text's own alpha is applied when it is drawn
    const std::vector<TextRun> runs = ParseRichText(markup, base);

    // The runs are cut into lines, then each line's pieces are rendered and laid out in one
    // surface.
    LineBreaker breaker(font, style.wrap_width);
    for (const TextRun& run : runs) {
        const Color32 c = run.color.ToBytes();
        breaker.Add(run.text, SDL_Color{c.r, c.g, c.b, c.a});
    }
    std::vector<Piece> pieces;
    std::vector<int> line_widths(static_cast<size_t>(breaker.lines()), 0);
    for (const Fragment& fragment : breaker.fragments()) {
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, fragment.text.c_str(), fragment.color)) {
            int& line_width = line_widths[static_cast<size_t>(fragment.line)];
            pieces.push_back({s, fragment.line, line_width});
            line_width += s->w;
        }
    }

    const int line_height = TTF_FontLineSkip(font);
    const int width = std::max(1, *std::max_element(line_widths.begin(), line_widths.end()));
    const int height = line_height * static_cast<int>(line_widths.size());
    TextTexture out;
    SDL_Surface* block =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (block) {
        SDL_FillRect(block, nullptr, 0);
        for (Piece& piece : pieces) {
            const int slack = width - line_widths[piece.line];
            const int offset = style.align == TextAlign::Center  ? slack / 2
                               : style.align == TextAlign::Right ? slack
                                                                 : 0;
            SDL_Rect at{piece.x + offset, piece.line * line_height, piece.surface->w,
                        piece.surface->h};
            // Pieces never overlap: a plain copy keeps the glyph edges' straight alpha.
            SDL_SetSurfaceBlendMode(piece.surface, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(piece.surface, nullptr, block, &at);
        }
        out.texture = StampNewTexture(SDL_CreateTextureFromSurface(renderer_, block));
        if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
        out.width = width;
        out.height = height;
        SDL_FreeSurface(block);
    }
    for (Piece& piece : pieces) SDL_FreeSurface(piece.surface);
    return out;
}

}  // namespace engine
