// Sprites from the project's pixel-art files (content/art/*.art): one sprite per frame, pivot
// at the centre, the file's own pixels per unit. A bad file is an error naming file and line.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/result.h"
#include "engine/render/sprite.h"

namespace engine {

struct ArtSprites {
    std::vector<std::pair<std::string, std::shared_ptr<Sprite>>> frames;  // in file order

    // Null when there is no frame of that name.
    std::shared_ptr<Sprite> Frame(std::string_view name) const;
};

Result<ArtSprites> MakeArtSprites(std::string_view text, std::string_view file_name);
Result<ArtSprites> LoadArtSprites(const std::filesystem::path& file);

}  // namespace engine
