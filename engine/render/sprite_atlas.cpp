// A named set of sprites, usually cut from one texture, looked up by sprite name.
#include "engine/render/sprite_atlas.h"

#include <utility>

namespace engine {

void SpriteAtlas::Add(std::string sprite_name, std::shared_ptr<Sprite> sprite) {
    sprites_.insert_or_assign(std::move(sprite_name), std::move(sprite));
}

void SpriteAtlas::Remove(std::string_view sprite_name) {
    if (auto it = sprites_.find(sprite_name); it != sprites_.end()) sprites_.erase(it);
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view sprite_name) const {
    auto it = sprites_.find(sprite_name);
    return it == sprites_.end() ? nullptr : it->second;
}

}  // namespace engine
