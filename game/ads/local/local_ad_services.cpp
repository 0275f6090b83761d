/*
 * Turns the game's advertising calls into work for one shared LocalAdStage, which keeps the clock,
 * the delayed calls and the sample on screen. A load is a moment on that clock: an advertisement
 * counts as loaded once Now() reaches it. Showing hands the stage a callback, and the AdEnd it
 * later gets is translated into the handlers the game attached. LocalVideoAds keeps its listeners
 * and ready times in a State that the stage's callbacks reach weakly. InstallLocalAds ties both
 * services to the same stage.
 */
#include "game/ads/local/local_ad_services.h"

#include <array>
#include <limits>
#include <map>

namespace ads::local {
namespace {

// Later than any clock reading, so a Now() >= kNever test stays false until a load writes a real
// time.
constexpr double kNever = std::numeric_limits<double>::infinity();

// Shown once; a failure to present is told from the stage's next update.
class LocalAppOpenAd : public AppOpenAd {
  public:
    explicit LocalAppOpenAd(std::shared_ptr<LocalAdStage> stage) : stage_(std::move(stage)) {}

    void Show() override {
        auto failed = OnAdFailedToPresentFullScreenContent;
        if (used_ || !stage_->Show(AdKind::AppOpen, Ended())) {
            stage_->After(0, [failed] {
                if (failed) failed(AdError{"the advertisement cannot be shown now"});
            });
            return;
        }
        used_ = true;
        stage_->After(0, OnAdDidPresentFullScreenContent ? OnAdDidPresentFullScreenContent
                                                         : std::function<void()>([] {}));
    }

  private:
    // Holds copies of both handlers and not this, so the end can still be told after the
    // advertisement is destroyed. Only Failed reports an error; Skipped dismisses just like
    // Finished.
    std::function<void(AdEnd)> Ended() const {
        return [dismissed = OnAdDidDismissFullScreenContent,
                failed = OnAdFailedToPresentFullScreenContent](AdEnd end) {
            if (end == AdEnd::Failed) {
                if (failed) failed(AdError{"the advertisement failed"});
            } else if (dismissed) {
                dismissed();
            }
        };
    }

    std::shared_ptr<LocalAdStage> stage_;
    bool used_ = false;
};

// Loaded from a load's end until it is shown; no new load follows by itself.
class LoadOnce {
  public:
    explicit LoadOnce(std::shared_ptr<LocalAdStage> stage) : stage_(std::move(stage)) {}

    void Load() {
        // A second call changes nothing, during the wait or after the showing; the next
        // advertisement needs a new object.
        if (loaded_at_ != kNever) return;
        // With load_seconds at 1, a load asked for at clock 12 counts as loaded from 13 on.
        loaded_at_ = stage_->LoadedAt();
        stage_->EnsureScreen();
    }
    bool IsLoaded() const { return !used_ && stage_->Now() >= loaded_at_; }
    // Starts the showing; false (still loaded) when it cannot show now.
    bool Show(AdKind kind, std::function<void(AdEnd)> on_end) {
        // Marked used only after the stage accepts it, so a refusal because another sample is up
        // leaves this one loaded for a later try.
        if (!IsLoaded() || !stage_->Show(kind, std::move(on_end))) return false;
        used_ = true;
        return true;
    }

  private:
    std::shared_ptr<LocalAdStage> stage_;
    double loaded_at_ = kNever;
    bool used_ = false;
};

class LocalInterstitialAd : public InterstitialAd {
  public:
    explicit LocalInterstitialAd(std::shared_ptr<LocalAdStage> stage) : ad_(std::move(stage)) {}
    void LoadAd(const AdRequest&) override { ad_.Load(); }
    bool IsLoaded() const override { return ad_.IsLoaded(); }
    void Show() override {
        ad_.Show(AdKind::Interstitial, [](AdEnd) {});
    }

  private:
    LoadOnce ad_;
};

class LocalRewardedAd : public RewardedAd {
  public:
    explicit LocalRewardedAd(std::shared_ptr<LocalAdStage> stage) : ad_(std::move(stage)) {}
    void LoadAd(const AdRequest&) override { ad_.Load(); }
    bool IsLoaded() const override { return ad_.IsLoaded(); }
    // The handlers are taken as they are now, so the game may drop this advertisement while
    // it shows.
    void Show() override {
        // Finished runs earned first and closed second; Skipped or Failed runs closed alone, which
        // is how the game learns that no reward is due.
        ad_.Show(AdKind::Rewarded, [earned = OnUserEarnedReward, closed = OnAdClosed](AdEnd end) {
            if (end == AdEnd::Finished && earned) earned();
            if (closed) closed();
        });
    }

  private:
    LoadOnce ad_;
};

class LocalBannerView : public BannerView {
  public:
    explicit LocalBannerView(std::shared_ptr<LocalAdStage> stage) : stage_(std::move(stage)) {}
    ~LocalBannerView() override {
        if (banner_) stage_->RemoveBanner(banner_);
    }
    void LoadAd(const AdRequest&) override {
        // Repeated loads keep the banner already asked for; a second id would overwrite the first,
        // and the destructor could no longer remove it.
        if (!banner_) banner_ = stage_->AddBanner();
    }
    bool IsLoaded() const override { return banner_ && stage_->BannerShown(); }

  private:
    std::shared_ptr<LocalAdStage> stage_;
    int banner_ = 0;
};

// The order matters: the position is also the index into State::ready_at, Show takes 0 for the
// rewarded kind, and Showing maps the kinds back to 0 and 1.
constexpr std::array<std::string_view, 2> kPlacements = {"rewardedVideo", "video"};

int PlacementIndex(std::string_view placement) {
    for (size_t i = 0; i < kPlacements.size(); ++i)
        if (kPlacements[i] == placement) return static_cast<int>(i);
    return -1;
}

}  // namespace

void LocalAdvertising::Initialize(bool /*personalized*/, std::function<void()> on_initialized) {
    if (on_initialized) stage_->After(0, std::move(on_initialized));
}

void LocalAdvertising::LoadAppOpenAd(std::string_view, const AdRequest&, AppOpenLoaded on_loaded) {
    if (!on_loaded) return;
    // The advertisement is made only when the wait is over, and no load error is reported here. If
    // the stage is gone by then, on_loaded is not called.
    stage_->After(stage_->settings().load_seconds,
                  // Weak: the stage keeps this call, and must not keep itself through it.
                  [weak = std::weak_ptr<LocalAdStage>(stage_), on_loaded = std::move(on_loaded)] {
                      if (auto stage = weak.lock())
                          on_loaded(std::make_unique<LocalAppOpenAd>(stage), std::nullopt);
                  });
}

std::unique_ptr<InterstitialAd> LocalAdvertising::CreateInterstitial(std::string_view) {
    return std::make_unique<LocalInterstitialAd>(stage_);
}

std::unique_ptr<BannerView> LocalAdvertising::CreateBanner(std::string_view) {
    return std::make_unique<LocalBannerView>(stage_);
}

std::unique_ptr<RewardedAd> LocalAdvertising::CreateRewarded(std::string_view) {
    return std::make_unique<LocalRewardedAd>(stage_);
}

std::optional<FullScreenAd> LocalAdvertising::Showing() const {
    // An idle stage is read as Video, so nothing showing and both video kinds end in the default;
    // LocalVideoAds reports the videos.
    switch (stage_->Showing().value_or(AdKind::Video)) {
        case AdKind::AppOpen:
            return FullScreenAd::AppOpen;
        case AdKind::Interstitial:
            return FullScreenAd::Interstitial;
        case AdKind::Rewarded:
            return FullScreenAd::Rewarded;
        default:
            return std::nullopt;
    }
}

struct LocalVideoAds::State {
    bool initialized = false;
    // One time per entry of kPlacements: kNever before Initialize and while that placement is on
    // screen.
    std::array<double, 2> ready_at = {kNever, kNever};
    std::map<int, VideoAdListener> listeners;
    int next_handle = 0;

    // A copy: a listener may add or remove listeners while it is told.
    template <class Tell>
    void TellAll(Tell tell) const {
        // A listener removed during the round is still told in it, and one added during it waits
        // for the next.
        const std::map<int, VideoAdListener> told = listeners;
        for (const auto& [handle, listener] : told) tell(listener);
    }
};

LocalVideoAds::LocalVideoAds(std::shared_ptr<LocalAdStage> stage)
    : stage_(std::move(stage)), state_(std::make_shared<State>()) {}

void LocalVideoAds::Initialize(std::string_view, bool) {
    // AdsManager may run its setup again; a repeat must not push the ready times back or tell
    // OnReady twice.
    if (state_->initialized) return;
    state_->initialized = true;
    for (size_t i = 0; i < kPlacements.size(); ++i) {
        state_->ready_at[i] = stage_->LoadedAt();
        stage_->After(stage_->settings().load_seconds,
                      [weak = std::weak_ptr<State>(state_), placement = kPlacements[i]] {
                          if (auto state = weak.lock())
                              state->TellAll([placement](const VideoAdListener& listener) {
                                  if (listener.OnReady) listener.OnReady(placement);
                              });
                      });
    }
}

engine::Subscription LocalVideoAds::AddListener(VideoAdListener listener) {
    const int handle = ++state_->next_handle;
    state_->listeners.emplace(handle, std::move(listener));
    return engine::Subscription([weak = std::weak_ptr<State>(state_), handle] {
        if (auto state = weak.lock()) state->listeners.erase(handle);
    });
}

bool LocalVideoAds::IsReady(std::string_view placement) const {
    const int index = PlacementIndex(placement);
    return state_->initialized && index >= 0 &&
           stage_->Now() >= state_->ready_at[static_cast<size_t>(index)];
}

// Readiness is taken away when a showing starts and given back when it ends: with a one-second
// load, an end at clock 20 makes the placement ready at 21.
void LocalVideoAds::Show(std::string_view placement) {
    const int index = PlacementIndex(placement);
    const std::weak_ptr<State> weak = state_;
    // An unknown name also gets Video here, but IsReady refuses it before the kind is used.
    const AdKind kind = index == 0 ? AdKind::RewardedVideo : AdKind::Video;
    if (!IsReady(placement) ||
        !stage_->Show(kind, [weak, stage = std::weak_ptr<LocalAdStage>(stage_), index](AdEnd end) {
            auto state = weak.lock();
            auto on_stage = stage.lock();
            if (!state || !on_stage) return;
            // A fresh one loads as this one ends.
            state->ready_at[static_cast<size_t>(index)] = on_stage->LoadedAt();
            const ShowResult result = end == AdEnd::Finished  ? ShowResult::Finished
                                      : end == AdEnd::Skipped ? ShowResult::Skipped
                                                              : ShowResult::Failed;
            const std::string_view name = kPlacements[static_cast<size_t>(index)];
            state->TellAll([name, result](const VideoAdListener& listener) {
                if (listener.OnFinished) listener.OnFinished(name, result);
            });
        })) {
        stage_->After(0, [weak] {
            if (auto state = weak.lock())
                state->TellAll([](const VideoAdListener& listener) {
                    if (listener.OnError) listener.OnError("the placement is not ready");
                });
        });
        return;
    }
    // Not ready while on screen. The end comes in a later stage update and never inside Show, so
    // this cannot overwrite the time the end callback sets.
    state_->ready_at[static_cast<size_t>(index)] = kNever;
    // Taken from the constant table and not from the argument, whose text may be gone by the next
    // update.
    const std::string_view name = kPlacements[static_cast<size_t>(index)];
    stage_->After(0, [weak, name] {
        if (auto state = weak.lock())
            state->TellAll([name](const VideoAdListener& listener) {
                if (listener.OnStarted) listener.OnStarted(name);
            });
    });
}

std::optional<std::string> LocalVideoAds::Showing() const {
    const std::optional<AdKind> kind = stage_->Showing();
    if (kind == AdKind::RewardedVideo) return std::string(kPlacements[0]);
    if (kind == AdKind::Video) return std::string(kPlacements[1]);
    return std::nullopt;
}

std::shared_ptr<LocalAdStage> InstallLocalAds(LocalAdSettings settings) {
    // One stage for both, so a video and a rewarded advertisement cannot be up together. The
    // services and the caller share its ownership.
    auto stage = std::make_shared<LocalAdStage>(settings);
    AdServices::Install(std::make_unique<LocalAdvertising>(stage),
                        std::make_unique<LocalVideoAds>(stage));
    return stage;
}

}  // namespace ads::local
