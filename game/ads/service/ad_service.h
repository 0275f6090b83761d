// What the game asks of an advertising network: app-open, interstitial, banner and rewarded
// advertisements, and a video service with named placements. A provider implements these.
//
// Every call and every callback happens on the main thread: a provider calls back from its own
// frame updates, never from inside the call that asked. Callbacks handed in are kept by the
// provider, so callers pass guarded ones (engine::Guarded). The game may destroy an
// advertisement from inside one of its own callbacks (a closed one is replaced at once), so a
// provider calls a copy of the handler and does not touch that advertisement after it.
//
// No provider installed means advertisements are off: every path finds nothing loaded and
// nothing ready.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/subscription.h"

namespace ads {

// A request with no extra options; the game never asks for more.
struct AdRequest {};

struct AdError {
    std::string message;
};

// The full-screen advertisements, as a provider reports the one on screen.
enum class FullScreenAd { AppOpen, Interstitial, Rewarded };

// A loaded app-open advertisement. Destroying it withdraws it.
class AppOpenAd {
  public:
    virtual ~AppOpenAd() = default;
    virtual void Show() = 0;

    // Attached by the game before Show.
    std::function<void()> OnAdDidDismissFullScreenContent;
    std::function<void(const AdError&)> OnAdFailedToPresentFullScreenContent;
    std::function<void()> OnAdDidPresentFullScreenContent;
};

// Made empty; Load starts loading and IsLoaded turns true when it has. A shown interstitial is no
// longer loaded.
class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

// The standard banner size in the top-right corner. The provider shows it once it has loaded and
// keeps it until it is destroyed.
class BannerView {
  public:
    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
};

// Made empty; Load, then IsLoaded. When the player has watched enough, OnUserEarnedReward runs
// before OnAdClosed; a closed advertisement is used up.
class RewardedAd {
  public:
    virtual ~RewardedAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    std::function<void()> OnUserEarnedReward;
    std::function<void()> OnAdClosed;
};

class AdvertisingService {
  public:
    virtual ~AdvertisingService() = default;

    // May be called again: the latest answer applies to every later request.
    virtual void Initialize(bool personalized, std::function<void()> on_initialized) = 0;

    // In the screen's own orientation. The callback gets the advertisement or, on failure, null
    // and the error.
    using AppOpenLoaded =
        std::function<void(std::unique_ptr<AppOpenAd> ad, std::optional<AdError> error)>;
    virtual void LoadAppOpenAd(std::string_view unit_id, const AdRequest& request,
                               AppOpenLoaded on_loaded) = 0;

    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(std::string_view unit_id) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(std::string_view unit_id) = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewarded(std::string_view unit_id) = 0;

    // What is on screen now, for the run's dump.
    virtual std::optional<FullScreenAd> Showing() const = 0;
};

enum class ShowResult { Failed, Skipped, Finished };

// Every member may be left empty.
struct VideoAdListener {
    std::function<void(std::string_view placement)> OnReady;
    std::function<void(std::string_view message)> OnError;
    std::function<void(std::string_view placement)> OnStarted;
    std::function<void(std::string_view placement, ShowResult result)> OnFinished;
};

class VideoAdService {
  public:
    virtual ~VideoAdService() = default;

    virtual void Initialize(std::string_view game_id, bool test_mode) = 0;
    // Told until the handle is dropped.
    virtual engine::Subscription AddListener(VideoAdListener listener) = 0;
    virtual bool IsReady(std::string_view placement) const = 0;
    virtual void Show(std::string_view placement) = 0;

    // The placement on screen now, for the run's dump.
    virtual std::optional<std::string> Showing() const = 0;
};

// The installed providers; null when advertisements are off. Install between worlds, while no
// game object holds an advertisement the previous provider made.
class AdServices {
  public:
    static AdvertisingService* advertising() { return advertising_.get(); }
    static VideoAdService* video() { return video_.get(); }

    static void Install(std::unique_ptr<AdvertisingService> advertising,
                        std::unique_ptr<VideoAdService> video) {
        advertising_ = std::move(advertising);
        video_ = std::move(video);
    }
    static void Uninstall() { Install(nullptr, nullptr); }

  private:
    static inline std::unique_ptr<AdvertisingService> advertising_;
    static inline std::unique_ptr<VideoAdService> video_;
};

}  // namespace ads
