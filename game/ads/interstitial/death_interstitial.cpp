// The holder's replacement and the random draw come as the new hero wakes, where they always
// came, so that every later draw of the run stays where it was.
#include "game/ads/interstitial/death_interstitial.h"

#include "engine/assets/templates.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "game/ads/interstitial/inter_ad.h"
#include "game/battle/loop/game_manager.h"

void DeathInterstitial::Listen(GameManager& battle) {
    on_hero_spawned_ = battle.on_hero_spawned.Subscribe(
        engine::Callback<>::Bind(this, &DeathInterstitial::OnHeroSpawned));
    on_hero_died_ = battle.on_hero_died.Subscribe(
        engine::Callback<>::Bind(this, &DeathInterstitial::OnHeroDied));
}

void DeathInterstitial::OnHeroSpawned() {
    ReplaceAdHolder();
    randomShowAds = engine::Random::Range(1, 3);
}

void DeathInterstitial::OnHeroDied() {
    InterAd::ShowAfterDeath();
}

void DeathInterstitial::ReplaceAdHolder() {
    if (!ad_holder_tag.empty())
        if (engine::GameObject* old = engine::FindWithTag(ad_holder_tag)) engine::Destroy(old);
    if (AdHolderTemplate.empty() || !engine::Templates::IsRegistered(AdHolderTemplate)) return;
    engine::Instantiate(AdHolderTemplate).transform().SetPosition({0, 0, 0});
}
