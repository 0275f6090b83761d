/*
 * Runs the base dialog's set-up first, then fills the scrolling content from the row pool; without
 * content, no rows are taken.
 */
#include "game/items/skills/ui_skill.h"

#include "game/core/flow/app_manager.h"
#include "game/items/skills/skill_property.h"

void UISkill::Init() {
    DialogBase::Init();
    if (!transform_content_skill) return;
    FillUpgradeList<SkillProperty, Skill>(
        *transform_content_skill, PoolEnums::PoolGlobalId::Skill_property,
        AppManager::GetLengthHeroSkill(), &AppManager::GetSkillByIndex);
}
