/*
 * Builds a JSON object with one member per gear in the data, keyed by the gear's name and made
 * from its owned level and value.
 */
#include "game/items/gear/gear_describe.h"

#include "game/core/flow/app_manager.h"
#include "game/core/save/user_data.h"
#include "game/items/gear/gear_enum.h"
#include "game/items/upgrade_row/upgrade_describe.h"

engine::json::Document DescribeGears() {
    engine::json::Document out = engine::json::Document::object();
    // An index that yields no gear is skipped and leaves no member.
    for (int32_t i = 0; i < AppManager::GetLengthGearSkill(); ++i)
        if (const Gear* gear = AppManager::GetGearSkillByIndex(i))
            out[std::string(GearEnum::Name(gear->id))] =
                DescribeUpgrade(*gear, UserData::Instance.GetLevelGear(gear->id),
                                UserData::Instance.GetValueGear(gear->id));
    return out;
}
