// The player who knows the game: no delays, watches every rewarded advertisement the game offers
// as a price, the shop's gem advertisements when a gem price would raise the hero, starts the
// boosts before each boss, buys what gems pay for and what gives the most per coin. With every
// advertisement (the ad farmer, the economy's upper bound) he also watches each of the shop's.
#pragma once

#include "game/bot/bot_policy.h"
#include "game/bot/shop_ads.h"

namespace bot {

class ExpertPolicy : public Policy {
  public:
    explicit ExpertPolicy(bool every_advertisement = false)
        : every_advertisement_(every_advertisement) {}
    std::optional<Action> Decide(const BotState& state, const Memory& memory, double now) override;
    float ReactionSeconds(std::mt19937& random) override;

  private:
    std::optional<Action> CallBoss(const BotState& state);

    bool every_advertisement_;
    bool boosts_read_ = false;  // for the boss call waiting
    ShopAds shop_;
};

}  // namespace bot
