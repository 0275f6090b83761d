// The game's typeface: DotGothic16, a pixel font that matches the art, drawn with monochrome
// hinting so every glyph edge is a whole pixel; DejaVu Sans when it is not installed.
// The font folder is $BRINDLEMOOR_FONT_DIR when set, else the system's font folders.
#include "engine/backend/render/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

struct FontFace {
    const char* folder;  // under a system font folder
    const char* regular;
    const char* bold;  // the pixel font has one weight: its bold is drawn thicker by SDL_ttf
    bool pixel;
};

constexpr FontFace kFaces[] = {
    {"dotgothic16", "DotGothic16-Regular.ttf", "DotGothic16-Regular.ttf", true},
    {"dejavu", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf", false},
};

std::optional<std::filesystem::path> Existing(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::exists(path, error)) return path;
    return std::nullopt;
}

std::optional<std::filesystem::path> FindFace(const FontFace& face, bool bold) {
    const char* file = bold ? face.bold : face.regular;
    if (const char* dir = std::getenv("BRINDLEMOOR_FONT_DIR"); dir && *dir)
        return Existing(std::filesystem::path(dir) / file);
    for (const char* root : {"/usr/share/fonts/truetype", "/usr/share/fonts",
                             "/usr/share/fonts/TTF", "/usr/local/share/fonts"}) {
        if (auto path = Existing(std::filesystem::path(root) / face.folder / file)) return path;
        if (auto path = Existing(std::filesystem::path(root) / file)) return path;
    }
    return std::nullopt;
}

}  // namespace

// SDL_ttf counts its initialisations, so each Fonts may init and quit on its own.
Fonts::Fonts() {
    TTF_Init();
}

Fonts::~Fonts() {
    for (auto& [key, font] : opened_)
        if (font) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* Fonts::Get(int pixel_size, bool bold) {
    // Sizes are bounded so a runaway scale cannot ask for a font the size of a house.
    pixel_size = std::clamp(pixel_size, 4, 512);
    const auto key = std::make_pair(pixel_size, bold);
    if (auto it = opened_.find(key); it != opened_.end()) return it->second;
    TTF_Font* font = nullptr;
    for (const FontFace& face : kFaces) {
        const auto path = FindFace(face, bold);
        if (!path) continue;
        font = TTF_OpenFont(path->string().c_str(), pixel_size);
        if (!font) continue;
        if (face.pixel) TTF_SetFontHinting(font, TTF_HINTING_MONO);
        if (face.pixel && bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        break;
    }
    if (!font && !warned_) {
        warned_ = true;
        Log(std::string("fonts: cannot open DotGothic16 or DejaVu Sans: ") + TTF_GetError() +
            "; text is not drawn");
    }
    opened_[key] = font;
    return font;
}

const Fonts::Metrics& Fonts::FaceMetrics() {
    if (metrics_) return *metrics_;
    metrics_.emplace();
    constexpr int kMeasureSize = 100;
    TTF_Font* font = Get(kMeasureSize, false);
    int min_x = 0, max_x = 0, min_y = 0, max_y = 0, advance = 0;
    if (font && TTF_GlyphMetrics32(font, 'H', &min_x, &max_x, &min_y, &max_y, &advance) == 0 &&
        max_y > 0) {
        metrics_->line_skip = static_cast<float>(TTF_FontLineSkip(font)) / kMeasureSize;
        metrics_->cap_height = static_cast<float>(max_y) / kMeasureSize;
    }
    return *metrics_;
}

}  // namespace engine
