// The bottom bar's craft state.

#include "game/items/crafting/craft_describe.h"

#include "engine/core/scene.h"
#include "game/items/crafting/ui_bottom.h"

// Finds the bottom bar in the scene and copies its current charges, their limit, the time left and
// the full cooldown into a JSON object, or gives null when there is no bar.
engine::json::Document DescribeCraft() {
    const UIBottom* bar = engine::FindObjectOfType<UIBottom>();
    if (!bar) return nullptr;
    return {{"charges", bar->number_item_craft},
            {"max", bar->max_item_craft},
            {"time_left", bar->time_craft},
            {"cooldown", bar->max_time_craft}};
}
