// Palette swap: palette lines are "S = COLOUR"; a swapped line keeps its symbol.
#include "game/art/palette_swap.h"

#include <algorithm>

namespace {

// Carriage returns count as blanks, so files with Windows line ends match too.
std::string_view Trim(std::string_view s) {
    const size_t begin = s.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) return {};
    return s.substr(begin, s.find_last_not_of(" \t\r") - begin + 1);
}

// The symbol of a palette line, or 0 when the line is no palette entry.
char PaletteSymbol(std::string_view line) {
    line = Trim(line);
    if (line.size() < 3 || line[0] == '#') return 0;
    // Blanks around the equals sign are optional. A line whose second visible character is
    // anything else is passed on as it is.
    const std::string_view rest = Trim(line.substr(1));
    return rest.starts_with('=') ? line[0] : 0;
}

}  // namespace

engine::PixelArtResult ParseRecoloured(std::string_view text, std::string_view file_name,
                                       const std::vector<ColorSwap>& swaps) {
    // Marks the swaps that met a palette line; one left unmarked is an error at the end.
    std::vector<bool> used(swaps.size(), false);
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    // The <= lets an unterminated last line through; after it start is size + 1 and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        const char symbol = PaletteSymbol(line);
        // The first swap for a symbol wins, so a second one for it stays unused and fails below. A
        // symbol that isn't exactly one character fails the same way.
        const auto swap = std::find_if(swaps.begin(), swaps.end(), [&](const ColorSwap& s) {
            return symbol != 0 && s.symbol.size() == 1 && s.symbol[0] == symbol;
        });
        if (swap != swaps.end()) {
            used[swap - swaps.begin()] = true;
            out += symbol;
            out += " = ";
            out += swap->color;
        } else {
            out += line;
        }
        out += '\n';
        start = end + 1;
    }
    for (size_t i = 0; i < swaps.size(); ++i) {
        if (!used[i]) {
            return {std::nullopt, std::string(file_name) + ": no palette symbol '" +
                                      swaps[i].symbol + "' to recolour"};
        }
    }
    return engine::ParsePixelArt(out, file_name);
}
