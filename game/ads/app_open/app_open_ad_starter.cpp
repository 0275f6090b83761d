#include "game/ads/app_open/app_open_ad_starter.h"
#include "game/ads/ads_state.h"

#include "game/ads/app_open/ads_block.h"
#include "game/core/save/save_game.h"
#include "game/core/state/game_state.h"

bool& AppOpenAdStarter::isRealPause = ads_state.isRealPause;

void AppOpenAdStarter::Start() {
    // A player's first session is the battle, the question and the tutorial: app-open
    // advertisements wait for a later start, once the game has been played.
    if (SaveGame::is_new_game) AdsEngine::AdsDistrict.AdsOnDisable();
    // When nothing will load (advertisements off, the first session, the question not answered
    // yet) the game is not hidden for nothing.
    if (!ads::AdServices::advertising() || !AdsEngine::AdsDistrict.MayLoadAppOpenAd()) {
        HideCover();
        return;
    }
    StartCoroutine(ShowWhenLoaded());
    StartCoroutine(HideCoverLater());
}

void AppOpenAdStarter::OnApplicationPause(bool paused) {
    if (paused) return;
    if (isRealPause) AdsEngine::AdsDistrict.ShowAppOpenAd();
    isRealPause = true;
}

engine::Routine AppOpenAdStarter::ShowWhenLoaded() {
    // Once the cover has gone the player is playing: a late advertisement waits for a return.
    while (!AdsEngine::AdsDistrict.AppOnenedAdLoad) {
        if (!is_covering_) co_return;
        co_await engine::NextFrame{};
    }
    AdsEngine::AdsDistrict.ShowAppOpenAd();
    co_await engine::Seconds{kHideAfterShowSeconds};
    HideCover();
}

engine::Routine AppOpenAdStarter::HideCoverLater() {
    co_await engine::Seconds{kCoverSeconds};
    HideCover();
}

void AppOpenAdStarter::HideCover() {
    is_covering_ = false;
    if (engine::GameObject* cover = LoadingGameScreenObject.get()) cover->SetActive(false);
}
