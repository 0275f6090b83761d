// What the inventory's layout and its node templates share: sorting orders, node sizes, the
// icon tables and the plain-colour backdrops.
#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "game/core/data/icon_tables.h"
#include "game/core/data/tab_inventory_id.h"
#include "game/items/equipment/item_icons.h"
#include "game/kit/screen_layout.h"

namespace InventoryParts {

// Sorting of the inventory's world sprites: panel backdrops behind the nodes, a held node on top.
inline constexpr int kBackdropOrder = -100;
inline constexpr int kNodeOrder = 10;
inline constexpr int kLevelPlateOrder = 11;
inline constexpr int kLevelTextOrder = 12;

// An item's level number sits on a plate at the icon's lower right, so it reads on every tier;
// the same plate carries it on a worn item and on the held copy.
inline constexpr engine::Vector2 kLevelLabelOffset{0.25f, -0.25f};
inline constexpr float kLevelTextSize = ScreenLayout::kMinWorldTextSize;  // the node's capitals
inline constexpr float kLevelUiTextSize = ScreenLayout::kMinTextSize;     // the interface's line
inline constexpr engine::Vector2 kLevelPlateSize{0.6f, 0.4f};  // its art at the art's density
inline constexpr const char* kLevelTextColor = "#fff6c0";

// Half of a node's touch rectangle; nodes are drawn a little smaller.
inline constexpr float kNodeHalf = 0.5f;
inline constexpr float kNodeDraw = 0.9f;

SpriteLookup ArtLookup();
// The icon table of a kind from the game data, else the art's own naming.
EquipmentIcon IconTable(TabInventoryId kind);

// A world quad of plain colour behind the panels (the UI would cover the nodes).
engine::GameObject& MakeBackdrop(engine::Transform& parent, const char* name, float bottom,
                                 float top, engine::Color color);

// Node templates of the four kinds and the box, and the register that fills their pools.
void MakeNodePools(engine::Transform& parent);

}  // namespace InventoryParts
