// The game's typeface, DejaVu Sans regular and bold, opened through SDL2_ttf once per pixel size.
// The font folder is $BRINDLEMOOR_FONT_DIR when set, else the system's DejaVu folder.
#include "engine/backend/render/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

std::filesystem::path FontFile(bool bold) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    if (const char* dir = std::getenv("BRINDLEMOOR_FONT_DIR"); dir && *dir)
        return std::filesystem::path(dir) / file;
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                            "/usr/share/fonts/TTF", "/usr/local/share/fonts"}) {
        std::error_code error;
        const auto path = std::filesystem::path(dir) / file;
        if (std::filesystem::exists(path, error)) return path;
    }
    return file;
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
    const auto path = FontFile(bold);
    TTF_Font* font = TTF_OpenFont(path.string().c_str(), pixel_size);
    if (!font && !warned_) {
        warned_ = true;
        Log("fonts: cannot open " + path.string() + ": " + TTF_GetError() + "; text is not drawn");
    }
    opened_[key] = font;
    return font;
}

}  // namespace engine
