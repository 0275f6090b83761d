/*
 * Builds a JSON object with an entry per hero skill, combining the game data with the saved level
 * and value.
 */
#include "game/items/skills/skills_describe.h"

#include "game/core/flow/app_manager.h"
#include "game/core/save/user_data.h"
#include "game/items/skills/ability_enum.h"
#include "game/items/upgrade_row/upgrade_describe.h"

engine::json::Document DescribeSkills() {
    engine::json::Document out = engine::json::Document::object();
    // Indexes without a record are skipped; ids outside the ability list share the key "None".
    for (int32_t i = 0; i < AppManager::GetLengthHeroSkill(); ++i)
        if (const Skill* skill = AppManager::GetSkillByIndex(i))
            out[std::string(AbilityEnum::Name(skill->id))] =
                DescribeUpgrade(*skill, UserData::Instance.GetLevelSkill(skill->id),
                                UserData::Instance.GetValueSkill(skill->id));
    return out;
}
