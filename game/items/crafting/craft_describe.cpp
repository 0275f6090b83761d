// The bottom bar's craft state.

#include "game/items/crafting/craft_describe.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/core/save/user_data.h"
#include "game/items/crafting/craft_item.h"
#include "game/items/crafting/ui_bottom.h"

namespace {

// Finds the bottom bar in the scene and reports its counters as they stand. The box price is
// worked out afresh from the saved level, so it appears even while charges are ready or the purse
// is short. Dots are read from their objects, so an unset dot or one under an inactive parent
// counts as unlit.
bool Shown(const engine::Ref<engine::Image>& dot) {
    return dot && dot->gameObject().activeInHierarchy();
}

engine::json::Document Dots(const UIBottom& bar) {
    return {{"Shop", Shown(bar.dot_shop)},
            {"Gears", Shown(bar.dot_gears)},
            {"Skills", Shown(bar.dot_skills)},
            {"Boosts", Shown(bar.dot_boosts)}};
}

}  // namespace

engine::json::Document DescribeCraft() {
    const UIBottom* bar = engine::FindObjectOfType<UIBottom>();
    if (!bar) return nullptr;
    return {{"charges", bar->number_item_craft},
            {"max", bar->max_item_craft},
            {"time_left", bar->time_craft},
            {"cooldown", bar->max_time_craft},
            {"box_price", ExtraBoxPrice(UserData::Instance.level_process)},
            {"dots", Dots(*bar)}};
}
