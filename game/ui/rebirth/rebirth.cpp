/*
 * Turns the level reached into a lasting bonus and then wipes the run's progress in the UserData
 * it is given, touching no other state.
 */
#include "game/ui/rebirth/rebirth.h"

#include <limits>

#include "game/core/data/game_config.h"
#include "game/core/rules/rebirth_bonus.h"
#include "game/core/save/user_data.h"

namespace Rebirth {

void Take(UserData& progress, const GameConfig& config) {
    // Comes before the resets: the gain is worked out from level_process, which is 1 a few lines
    // below.
    progress.rebirth_bonus += RebirthBonus::GainAt(progress.level_process, config);
    // The count stops at the largest int32_t, as one more step would be signed overflow.
    if (progress.rebirth_count < std::numeric_limits<int32_t>::max()) ++progress.rebirth_count;

    progress.level_process = 1;
    progress.number_enemy_killed = 0;
    progress.Coin = 0;
    for (std::vector<int32_t>* levels :
         {&progress.weapons, &progress.armor, &progress.trinket, &progress.shield,
          &progress.weapons_box, &progress.armor_box, &progress.trinket_box, &progress.shield_box})
        levels->clear();
    progress.weapon_equipment_char_level = 0;
    progress.armor_equipment_char_level = 0;
    progress.shield_equipment_char_level = 0;
    progress.trinket_equipment_char_level = 0;
    progress.player_skill_data.clear();
    progress.player_gear_data.clear();
}

}  // namespace Rebirth
