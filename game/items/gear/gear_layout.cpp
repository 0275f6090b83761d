// The gear rows are pooled copies of one template, made in advance for every gear of the data.

#include "game/items/gear/gear_layout.h"

#include "game/core/flow/app_manager.h"
#include "game/items/gear/gear_property.h"
#include "game/items/gear/ui_gears.h"
#include "game/items/upgrade_row/upgrade_row_layout.h"

namespace {

constexpr auto kPool = PoolEnums::PoolGlobalId::Gear_property;

// A slot gear's description is a sentence that wraps, and its total on a line of its own.
constexpr int kDescriptionLines = 3;

}  // namespace

engine::GameObject& MakeGearRow(engine::Transform* parent) {
    engine::GameObject& root =
        MakeUpgradeRowObject("Gear_property", parent, kPool, kDescriptionLines);
    auto& row = root.AddComponent<GearProperty>();
    row.img_icon_gear = &BuildUpgradeRow(root, row);
    return root;
}

DialogBase& BuildGearsDialog(engine::GameObject& holder, engine::Transform& panel) {
    return BuildUpgradeDialog<UIGears>(holder, panel, kPool, &MakeGearRow,
                                       AppManager::GetLengthGearSkill());
}
