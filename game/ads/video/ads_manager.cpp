/*
 * Runs the two video placements and lets the wallet take a watched video as payment. PayWithAd
 * registers a pair of callbacks, paid and refused, and shows the rewarded video or else the plain
 * one. The service then reports the end to OnPlacementFinished, which picks the callback to run
 * from that pair. The listener is attached in Init, which needs an installed service and a game
 * id.
 */
#include "game/ads/video/ads_manager.h"

#include <stdexcept>

#include "engine/core/guard.h"
#include "game/ads/ad_settings.h"
#include "game/ads/ads_state.h"
#include "game/core/state/game_state.h"

namespace {

// The pair is cleared before it runs: a callback may register the next pair.
void Finish(std::function<void()>& run, std::function<void()>& other) {
    std::function<void()> call = std::move(run);
    // A moved-from std::function is left in an unspecified state, so it is emptied by hand.
    run = nullptr;
    other = nullptr;
    if (call) call();
}

}  // namespace

void AdsManager::Awake() {
    Singleton<AdsManager>::Awake();
    // Checked after the base Awake: only the object the singleton holds becomes the wallet's
    // payer.
    if (Instance.get() == this)
        wallet_payer_ = Wallet::InstallAdPayer(Wallet::AdPayer::Bind(this, &AdsManager::PayWithAd));
    Init();
}

void AdsManager::OnApplicationPause(bool /*paused*/) {
    // Tries again on pause and on return, in case the service or the id was missing at Awake.
    if (!isInit) Init();
}

void AdsManager::OnDestroy() {
    listener_.Cancel();
    Singleton<AdsManager>::OnDestroy();
}

void AdsManager::Init() {
    isInit = false;
    ads::VideoAdService* service = ads::AdServices::video();
    const std::string& game_id = AdSettings::Instance.video_game_id;
    if (!service || game_id.empty()) return;
    listener_.Cancel();
    ads::VideoAdListener listener;
    listener.OnFinished = engine::Guarded(this, &AdsManager::OnPlacementFinished);
    listener_ = service->AddListener(std::move(listener));
    // Comes after AddListener, so the listener is in place before the service starts its loads.
    service->Initialize(game_id, isDebug);
    isInit = true;
}

bool AdsManager::IsReady(std::string_view placement) {
    ads::VideoAdService* service = ads::AdServices::video();
    return service && service->IsReady(placement);
}

void AdsManager::RegisterEventReward(std::function<void()> _onRewardVideoCompleted,
                                     std::function<void()> _onRewardVideoFailed) {
    onRewardVideoCompleted = std::move(_onRewardVideoCompleted);
    onRewardVideoFailed = std::move(_onRewardVideoFailed);
}

void AdsManager::RegisterEventVideo(std::function<void()> _onVideoCompleted,
                                    std::function<void()> _onVideoFailed) {
    onVideoCompleted = std::move(_onVideoCompleted);
    onVideoFailed = std::move(_onVideoFailed);
}

bool AdsManager::IsRewardVideoAvailable() const {
    return isInit && IsReady(rewardVideoId);
}

bool AdsManager::IsVideoAvailable() const {
    return isInit && IsReady(videoId);
}

void AdsManager::ShowRewardVideo() {
    if (!IsRewardVideoAvailable()) return;
    ads_state.shown.push_back(AdsState::Kind::RewardVideo);
    ads::AdServices::video()->Show(rewardVideoId);
}

void AdsManager::ShowVideo() {
    if (!IsVideoAvailable()) return;
    ads_state.shown.push_back(AdsState::Kind::Video);
    ads::AdServices::video()->Show(videoId);
}

void AdsManager::PayWithAd(const std::function<void()>& paid,
                           const std::function<void(Wallet::AdRefusal)>& refused) {
    using Wallet::AdRefusal;
    if (IsRewardVideoAvailable()) {
        // Skipped is the player's choice and reads as NotWatched; Failed reads as NotShown.
        // answering_ holds the result of the showing that just ended.
        RegisterEventReward(paid, engine::Guarded(this, [refused](AdsManager& self) {
                                if (!refused) return;
                                refused(self.answering_ == ads::ShowResult::Skipped
                                            ? AdRefusal::NotWatched
                                            : AdRefusal::NotShown);
                            }));
        ShowRewardVideo();
    } else if (IsVideoAvailable()) {
        // A skipped plain video runs neither callback, so this refusal comes only from a failure.
        RegisterEventVideo(paid, [refused] {
            if (refused) refused(AdRefusal::NotShown);
        });
        ShowVideo();
    } else if (refused) {
        refused(AdRefusal::NotShown);
    }
}

void AdsManager::OnPlacementFinished(std::string_view placement, ads::ShowResult result) {
    const bool rewarded = placement == rewardVideoId;
    if (!rewarded && placement != videoId) return;
    std::function<void()>& completed = rewarded ? onRewardVideoCompleted : onVideoCompleted;
    std::function<void()>& failed = rewarded ? onRewardVideoFailed : onVideoFailed;
    // Set before Finish, as the refusal callback from PayWithAd reads it.
    answering_ = result;
    switch (result) {
        case ads::ShowResult::Finished:
            Finish(completed, failed);
            return;
        case ads::ShowResult::Skipped:
            // A plain video may be skipped without losing the purchase waiting on it.
            if (rewarded) Finish(failed, completed);
            return;
        case ads::ShowResult::Failed:
            Finish(failed, completed);
            return;
    }
    // The cases above all return, so this is reached only by a value outside the enum.
    throw std::out_of_range("showResult");
}
