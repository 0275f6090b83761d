// The interstitial's side of the battle: each new hero replaces the advertisement holder (an
// empty marker for now), and each death starts the interstitial on the scene's holder, a second
// later.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/subscription.h"

class GameManager;

class DeathInterstitial : public engine::Behaviour {
  public:
    // Scene data: the advertisement holder's template key and the tag its copies carry.
    std::string AdHolderTemplate;
    std::string ad_holder_tag;
    // Drawn for each new hero; nothing reads it yet.
    int32_t randomShowAds = 1;

    // From now on, for the battle's every hero and death.
    void Listen(GameManager& battle);

  private:
    void OnHeroSpawned();
    void OnHeroDied();
    void ReplaceAdHolder();

    engine::Subscription on_hero_spawned_, on_hero_died_;
};
