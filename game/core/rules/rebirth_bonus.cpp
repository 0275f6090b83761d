/*
 * Answers from the progress and the configuration passed in, and changes neither.
 */
#include "game/core/rules/rebirth_bonus.h"

#include "game/core/data/game_config.h"
#include "game/core/save/user_data.h"

namespace RebirthBonus {

float Share(const UserData& progress) {
    return progress.rebirth_bonus;
}

bool IsOffered(const UserData& progress, const GameConfig& config) {
    return progress.level_process >= config.rebirth_level;
}

// Linear in the level: 0.01 per level taken at level 50 gives 0.5.
float GainAt(int32_t level, const GameConfig& config) {
    return config.rebirth_bonus_per_level * static_cast<float>(level);
}

}  // namespace RebirthBonus
