#include "game/ui/settings/transfer/path_entry.h"

namespace {

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Where the last character of `text` starts.
std::size_t LastCharacter(std::string_view text) {
    std::size_t lead = text.size() - 1;
    while (lead > 0 && IsContinuation(text[lead])) --lead;
    return lead;
}

// The bytes a character that starts with `lead` takes.
std::size_t SequenceLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xF0) return 4;
    if (byte >= 0xE0) return 3;
    if (byte >= 0xC0) return 2;
    return 1;
}

// A character the limit cut in two goes whole.
void DropCutCharacter(std::string& path) {
    if (path.empty()) return;
    const std::size_t lead = LastCharacter(path);
    if (path.size() - lead < SequenceLength(path[lead])) path.resize(lead);
}

}  // namespace

bool EditPath(std::string& path, std::string_view typed) {
    bool returned = false;
    for (const char c : typed) {
        if (c == '\n' || c == '\r') {
            returned = true;
        } else if (c == '\b') {
            if (!path.empty()) path.resize(LastCharacter(path));
        } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F &&
                   path.size() < kMaxPathBytes) {
            path.push_back(c);
        }
    }
    DropCutCharacter(path);
    return returned;
}

std::string PathTail(std::string_view path, std::size_t max_characters) {
    if (max_characters == 0) return {};
    // Back from the end until one character more than the mark leaves room for.
    std::size_t start = path.size();
    std::size_t characters = 0;
    while (start > 0 && characters < max_characters) {
        start = LastCharacter(path.substr(0, start));
        ++characters;
    }
    if (start == 0) return std::string(path);
    const std::size_t keep_from = start + SequenceLength(path[start]);
    return "\u2026" + std::string(path.substr(keep_from));
}
