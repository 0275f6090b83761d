// Static entry points of the rewarded advertisement that the shop's packs and the skill and boost
// rows ask for. A row passes its own object; when the player has earned the reward, the row's
// OnBuyCompleted2 runs.
// When none is loaded the player reads that none is ready and nothing is granted.
#pragma once

#include "engine/core/game_object.h"

struct RewardedAdExtension {
    // 5 gems; 5,000 coins. Both play the click sound.
    static void ShowAdDiamond();
    static void ShowAdCoin();
    static void ShowAdSkill(engine::GameObject& row);
    // Also plays the click sound: the boost row leaves it to the advertisement.
    static void ShowAdBoost(engine::GameObject& row);
};
