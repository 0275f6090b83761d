// The objects of a slot for every panel that shows worn items: its frame, marks and icon, made in
// drawing order.
#pragma once

#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/items/equipment/slot_marks.h"

namespace SlotMarksLayout {

// The frame; over it the faint outline of the kind and the glow (hidden); the icon (hidden),
// fitted to `fit_box` when given; over the icon the worn item's level plate (hidden).
engine::Image& MakeSlot(engine::Transform& panel, const std::string& name, engine::Vector2 at,
                        float size, const char* outline_sprite, SlotMarks& marks,
                        std::optional<engine::Vector2> fit_box = std::nullopt);

struct LevelPlate {
    engine::GameObject* plate;
    engine::Text* text;
};
// An item's level on its plate, hidden until there is a level to show.
LevelPlate MakeLevelPlate(engine::Transform& parent, const std::string& name, engine::Vector2 at);

}  // namespace SlotMarksLayout
