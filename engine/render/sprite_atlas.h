// A named set of sprites, usually cut from one texture, looked up by sprite name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteAtlas : public Object {
  public:
    // A second sprite under the same name replaces the first.
    void Add(std::string sprite_name, std::shared_ptr<Sprite> sprite);
    void Remove(std::string_view sprite_name);
    // Null for a name the atlas does not hold.
    std::shared_ptr<Sprite> GetSprite(std::string_view sprite_name) const;
    int spriteCount() const { return static_cast<int>(sprites_.size()); }

  private:
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
};

}  // namespace engine
