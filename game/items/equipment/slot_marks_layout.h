// The objects of a slot's marks, for every panel that shows worn items: made in drawing order
// around the slot's own frame and icon.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/items/equipment/slot_marks.h"

namespace SlotMarksLayout {

// Over the frame, under the icon: the faint outline of the kind and the glow (hidden).
void MakeBehindIcon(engine::Transform& panel, const std::string& name, engine::Vector2 at,
                    float size, const char* outline_sprite, SlotMarks& marks);
// Over the icon: the worn item's level on a plate in the slot's lower right corner (hidden).
void MakeOverIcon(engine::Transform& panel, const std::string& name, engine::Vector2 at, float size,
                  SlotMarks& marks);

}  // namespace SlotMarksLayout
