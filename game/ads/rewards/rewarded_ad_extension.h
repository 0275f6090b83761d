// Static entry points of the rewarded advertisement that the shop's packs and the skill and boost
// rows ask for. A row passes what it grants itself (guarded, as it is kept until the reward);
// it runs once the player has earned the reward.
// When none is loaded the player reads that none is ready and nothing is granted.
#pragma once

#include <functional>

struct RewardedAdExtension {
    // The configured gems; the configured coins. Both play the click sound; OnEarned runs once
    // the reward is earned, before the prize is granted and saved.
    static void ShowAdDiamond(std::function<void()> OnEarned = {});
    static void ShowAdCoin(std::function<void()> OnEarned = {});
    static void ShowAdSkill(std::function<void()> OnEarned);
    // Also plays the click sound: the boost row leaves it to the advertisement.
    static void ShowAdBoost(std::function<void()> OnEarned);
    // The Welcome back panel's double; plays the click sound.
    static void ShowAdAway(std::function<void()> OnEarned);
};
