// How inventory views turn an icon table's sprite name into a sprite: the scene hands them a
// lookup into its art, so the views never load art themselves.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "game/core/data/icon_tables.h"

using SpriteLookup = std::function<std::shared_ptr<engine::Sprite>(const std::string& name)>;

// The sprite of `level` in `table`; null without a lookup or when the art has no such name.
std::shared_ptr<engine::Sprite> ItemSprite(const SpriteLookup& lookup, const EquipmentIcon& table,
                                           int32_t level);
