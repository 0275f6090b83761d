// The cover looks like the loading screen it follows, so the start reads as one wait.

#include "game/ads/ads_layout.h"

#include "game/ads/ad_settings.h"
#include "game/ads/app_open/app_open_ad_starter.h"
#include "game/ads/banner/banner_ad.h"
#include "game/ads/interstitial/death_interstitial.h"
#include "game/ads/interstitial/inter_ad.h"
#include "game/ads/rewards/rew_ad.h"
#include "game/ads/video/ads_manager.h"
#include "game/art/art_library.h"
#include "game/framework/template_keys.h"
#include "game/kit/screen_layout.h"
#include "game/kit/ui_build.h"

namespace {

// Above the screen and its transitions, below the loading screen.
constexpr int kCoverSortingOrder = 900;
// Prizes fly from the middle of the inventory region, where the shop opens.
constexpr engine::Vector3 kPrizeFrom{0, -2.7f, 0};

// Within the canvas later elements draw over earlier ones, so the backdrop has to be built first,
// or it would hide the title and the hero.
engine::GameObject& BuildCover() {
    using engine::Color;
    engine::GameObject& cover =
        UIBuild::MakeCanvas("LoadingGameScreen", nullptr, kCoverSortingOrder);
    engine::Transform& root = cover.transform();
    // Being a raycast target, the backdrop takes the taps that would otherwise reach canvases
    // sorted below the cover.
    UIBuild::MakeImage("Backdrop", root, {0, 0},
                       {ScreenLayout::kCoverWidth, ScreenLayout::kCoverHeight},
                       ArtLibrary::WhiteSprite(), Color::FromHex("#141a26"))
        .raycastTarget = true;
    UIBuild::MakeText("Title", root, {0, 2.7f}, {8, 1.2f}, "Brindlemoor", 0.9f, true,
                      Color::FromHex("#ffe7a3"));
    // A missing frame leaves the cover without its hero and is no error. The image is twice the
    // sprite's world size: 1 by 1.5 units becomes 2 by 3.
    if (auto hero = ArtLibrary::GetFrame("hero", "idle"))
        UIBuild::MakeImage("Hero", root, {0, 0.1f}, hero->worldSize() * 2.0f, hero);
    return cover;
}

}  // namespace

// The test mode and the rewarded unit are copied out of AdSettings here, so a build has to set its
// own values before this runs.
void BuildAds() {
    engine::GameObject& manager = engine::CreateGameObject("AdsManager");
    manager.AddComponent<AdsManager>().isDebug = AdSettings::Instance.video_test_mode;

    engine::GameObject& inter = engine::CreateGameObject("InterAd");
    inter.tag = InterAd::kTag;
    inter.AddComponent<InterAd>();

    engine::GameObject& rewarded = engine::CreateGameObject("AdRewarded");
    rewarded.tag = RewAd::kTag;
    rewarded.transform().SetPosition(kPrizeFrom);
    rewarded.AddComponent<RewAd>().RewardedUnitId = AdSettings::Instance.rewarded_unit;

    engine::CreateGameObject("BannerAd").AddComponent<BannerAd>();

    engine::GameObject& starter = engine::CreateGameObject("AppOpenAdStarter");
    // The starter is given the cover's address, so the cover must exist for as long as the starter
    // uses it.
    starter.AddComponent<AppOpenAdStarter>().LoadingGameScreenObject = &BuildCover();
}

// The template and the tag share one key, so a change to the key reaches both. The listener is
// returned attached to nothing; the caller does the connecting.
DeathInterstitial& BuildDeathInterstitial() {
    auto& listener =
        engine::CreateGameObject("DeathInterstitial").AddComponent<DeathInterstitial>();
    listener.AdHolderTemplate = TemplateKeys::kAdHolder;
    listener.ad_holder_tag = TemplateKeys::kAdHolder;
    return listener;
}
