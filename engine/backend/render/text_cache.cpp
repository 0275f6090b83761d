// Rendered rich text: one texture per (markup, size, colour, bold, alignment), evicted a few
// seconds after its last use.
#include "engine/backend/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <functional>
#include <vector>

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

}  // namespace

size_t TextCache::Hash::operator()(const KeyView& k) const {
    size_t h = std::hash<std::string_view>{}(k.markup);
    h ^= (static_cast<size_t>(k.style) << 32 | k.rgb) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

TextCache::TextCache(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_)
        if (entry.text.texture) SDL_DestroyTexture(entry.text.texture);
}

TextTexture TextCache::Get(std::string_view markup, const TextStyle& style) {
    if (markup.empty()) return {};
    const KeyView view{markup, PackStyle(style), PackRgb(style.color)};
    auto it = entries_.find(view);
    if (it == entries_.end()) {
        Key key{std::string(markup), view.style, view.rgb};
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

    // Each run is cut at line breaks and rendered piece by piece, then laid out in one surface.
    std::vector<Piece> pieces;
    std::vector<int> line_widths(1, 0);
    std::string piece_text;
    for (const TextRun& run : runs) {
        const Color32 c = run.color.ToBytes();
        const SDL_Color color{c.r, c.g, c.b, c.a};
        size_t start = 0;
        while (start <= run.text.size()) {
            const size_t end = std::min(run.text.find('\n', start), run.text.size());
            piece_text.assign(run.text, start, end - start);
            if (!piece_text.empty()) {
                if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, piece_text.c_str(), color)) {
                    pieces.push_back(
                        {s, static_cast<int>(line_widths.size()) - 1, line_widths.back()});
                    line_widths.back() += s->w;
                }
            }
            if (end == run.text.size()) break;
            if (static_cast<int>(line_widths.size()) < kMaxLines) line_widths.push_back(0);
            start = end + 1;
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
        out.texture = SDL_CreateTextureFromSurface(renderer_, block);
        if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
        out.width = width;
        out.height = height;
        SDL_FreeSurface(block);
    }
    for (Piece& piece : pieces) SDL_FreeSurface(piece.surface);
    return out;
}

}  // namespace engine
