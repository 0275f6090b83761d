// Sprites from the project's pixel-art files, one per frame.
#include "engine/render/art_sprites.h"

#include "engine/render/pixel_art.h"
#include "engine/storage/files.h"

namespace engine {

std::shared_ptr<Sprite> ArtSprites::Frame(std::string_view name) const {
    // A linear scan in file order, so if two frames shared a name the first would win.
    for (const auto& [frame_name, sprite] : frames)
        if (frame_name == name) return sprite;
    return nullptr;
}

Result<ArtSprites> MakeArtSprites(std::string_view text, std::string_view file_name) {
    PixelArtResult art = ParsePixelArt(text, file_name);
    // The parser's error is passed on unchanged, and no partial set of sprites is returned.
    if (!art.value) return {std::nullopt, std::move(art.error)};
    ArtSprites out;
    const float pixels_per_unit = static_cast<float>(art.value->pixels_per_unit);
    // Non-const on purpose: each bitmap's pixels are moved into its texture rather than copied,
    // which leaves art.value spent after the loop. The name is still needed for the list entry and
    // the sprite, so it is not moved.
    for (auto& [name, bitmap] : art.value->frames) {
        auto texture =
            std::make_shared<Texture>(std::make_shared<const Bitmap>(std::move(bitmap)), name);
        out.frames.emplace_back(name, std::make_shared<Sprite>(texture, Rect{}, Vector2{0.5f, 0.5f},
                                                               pixels_per_unit, name));
    }
    return {std::move(out), {}};
}

Result<ArtSprites> LoadArtSprites(const std::filesystem::path& file) {
    const auto text = files::ReadText(file);
    // Only the last path component is reported: content/art/coin.art gives "coin.art: cannot read
    // the file".
    if (!text) return {std::nullopt, file.filename().string() + ": cannot read the file"};
    return MakeArtSprites(*text, file.filename().string());
}

}  // namespace engine
