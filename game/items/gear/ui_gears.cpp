/*
 * Fills the gears dialog with pooled rows, one per gear, after the base dialog is set up.
 */
#include "game/items/gear/ui_gears.h"

#include "game/core/flow/app_manager.h"
#include "game/items/gear/gear_property.h"

void UIGears::Init() {
    DialogBase::Init();
    if (!transform_content_skill) return;
    FillUpgradeList<GearProperty, Gear>(
        *transform_content_skill, PoolEnums::PoolGlobalId::Gear_property,
        AppManager::GetLengthGearSkill(), &AppManager::GetGearSkillByIndex);
}
