// The skill rows are pooled copies of one template, made in advance for every skill of the data.

#include "game/items/skills/skills_layout.h"

#include "game/core/flow/app_manager.h"
#include "game/items/skills/skill_property.h"
#include "game/items/skills/ui_skill.h"
#include "game/items/upgrade_row/upgrade_row_layout.h"

namespace {

constexpr auto kPool = PoolEnums::PoolGlobalId::Skill_property;

// Every skill's description fits one line.
constexpr int kDescriptionLines = 1;

}  // namespace

engine::GameObject& MakeSkillRow(engine::Transform* parent) {
    engine::GameObject& root =
        MakeUpgradeRowObject("Skill_property", parent, kPool, kDescriptionLines);
    auto& row = root.AddComponent<SkillProperty>();
    row.img_icon_skill = &BuildUpgradeRow(root, row);
    return root;
}

DialogBase& BuildSkillsDialog(engine::GameObject& holder, engine::Transform& panel) {
    return BuildUpgradeDialog<UISkill>(holder, panel, kPool, &MakeSkillRow,
                                       AppManager::GetLengthHeroSkill());
}
