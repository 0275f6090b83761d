// A provider for tests: it answers only when the test says so. Its advertisements report into a
// shared record, so a test reads what the game did after the game has dropped them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/ads/service/ad_service.h"

namespace fake_ads {

// Stands in for both advertisement services and writes down what the game asks of them. The
// Advertising service and the advertisements it makes hold the same shared Record, so the counts
// stay readable after the game has destroyed an advertisement. Interstitial, rewarded and banner
// loads settle inside LoadAd, while start-up and app open loads keep the caller's callback until
// the test calls FinishInit or FinishAppOpenLoad. Video keeps its own list of shows and passes
// results to its listeners when the test calls Finish. Installed hands both services to AdServices
// and takes them out again when it is destroyed.
struct Record {
    std::vector<bool> initialized;  // the personalisation of each start
    std::vector<std::string> app_open_units;
    int app_open_shows = 0;
    int interstitial_loads = 0, interstitial_shows = 0;
    int rewarded_loads = 0, rewarded_shows = 0;
    int banner_loads = 0;
    // Whether a created interstitial or rewarded advertisement is loaded as soon as asked.
    bool loads_at_once = true;
    // Another advertisement covers the screen: an interstitial asked to show stays unshown.
    bool screen_taken = false;
    // What Advertising::Showing reports. Here just AppOpen::Show sets it and nothing clears it, so
    // a test that wants the screen free again resets it by hand.
    std::optional<ads::FullScreenAd> showing;
};
using Shared = std::shared_ptr<Record>;

class AppOpen : public ads::AppOpenAd {
  public:
    explicit AppOpen(Shared record) : record_(std::move(record)) {}
    void Show() override {
        ++record_->app_open_shows;
        record_->showing = ads::FullScreenAd::AppOpen;
    }

  private:
    Shared record_;
};

class Interstitial : public ads::InterstitialAd {
  public:
    explicit Interstitial(Shared record) : record_(std::move(record)) {}
    void LoadAd(const ads::AdRequest&) override {
        ++record_->interstitial_loads;
        // With loads_at_once off the advertisement stays unloaded: turning the switch on later
        // changes nothing until LoadAd is called again.
        loaded_ = record_->loads_at_once;
    }
    bool IsLoaded() const override { return loaded_; }
    void Show() override {
        // Returns before the count and before loaded_ is cleared, so a refused interstitial stays
        // loaded and can be shown later.
        if (record_->screen_taken) return;
        ++record_->interstitial_shows;
        loaded_ = false;
    }

  private:
    Shared record_;
    bool loaded_ = false;
};

class Banner : public ads::BannerView {
  public:
    explicit Banner(Shared record) : record_(std::move(record)) {}
    void LoadAd(const ads::AdRequest&) override {
        ++record_->banner_loads;
        // A banner ignores loads_at_once and counts as loaded from its first request.
        loaded_ = true;
    }
    bool IsLoaded() const override { return loaded_; }

  private:
    Shared record_;
    bool loaded_ = false;
};

class Rewarded : public ads::RewardedAd {
  public:
    explicit Rewarded(Shared record) : record_(std::move(record)) {}
    void LoadAd(const ads::AdRequest&) override {
        ++record_->rewarded_loads;
        loaded_ = record_->loads_at_once;
    }
    bool IsLoaded() const override { return loaded_; }
    // Calls neither OnUserEarnedReward nor OnAdClosed; the test calls those handlers itself to
    // choose how the showing ends.
    void Show() override {
        ++record_->rewarded_shows;
        loaded_ = false;
    }

  private:
    Shared record_;
    bool loaded_ = false;
};

class Advertising : public ads::AdvertisingService {
  public:
    explicit Advertising(Shared record) : record_(std::move(record)) {}

    void Initialize(bool personalized, std::function<void()> on_initialized) override {
        record_->initialized.push_back(personalized);
        // Held until FinishInit; a second Initialize before that replaces the first callback,
        // though both starts stay in the record.
        pending_init_ = std::move(on_initialized);
    }
    void LoadAppOpenAd(std::string_view unit_id, const ads::AdRequest&,
                       AppOpenLoaded on_loaded) override {
        record_->app_open_units.emplace_back(unit_id);
        pending_load_ = std::move(on_loaded);
    }
    std::unique_ptr<ads::InterstitialAd> CreateInterstitial(std::string_view) override {
        return std::make_unique<Interstitial>(record_);
    }
    std::unique_ptr<ads::BannerView> CreateBanner(std::string_view) override {
        return std::make_unique<Banner>(record_);
    }
    std::unique_ptr<ads::RewardedAd> CreateRewarded(std::string_view) override {
        return std::make_unique<Rewarded>(record_);
    }
    std::optional<ads::FullScreenAd> Showing() const override { return record_->showing; }

    // The answers a real network gives later, from its frame update.
    void FinishInit() { std::exchange(pending_init_, nullptr)(); }
    // Needs a pending load, because calling an empty std::function throws. The callback is taken
    // out before it runs, so it may ask for another load at once without that new request being
    // wiped afterwards.
    void FinishAppOpenLoad(bool ok) {
        auto answer = std::exchange(pending_load_, nullptr);
        if (ok)
            answer(std::make_unique<AppOpen>(record_), std::nullopt);
        else
            answer(nullptr, ads::AdError{"no fill"});
    }
    bool IsLoadPending() const { return static_cast<bool>(pending_load_); }
    bool IsInitPending() const { return static_cast<bool>(pending_init_); }

  private:
    Shared record_;
    std::function<void()> pending_init_;
    AppOpenLoaded pending_load_;
};

class Video : public ads::VideoAdService {
  public:
    void Initialize(std::string_view game_id, bool) override { game_id_ = game_id; }
    engine::Subscription AddListener(ads::VideoAdListener listener) override {
        const int handle = next_++;
        (*listeners_)[handle] = std::move(listener);
        // The handle holds the map weakly: dropped after the service is gone, it finds nothing to
        // lock and does nothing.
        return engine::Subscription([weak = std::weak_ptr(listeners_), handle] {
            if (auto listeners = weak.lock()) listeners->erase(handle);
        });
    }
    bool IsReady(std::string_view placement) const override {
        // A placement is ready once the service has a non-empty game id and SetReady has named it.
        // Show does not use it up, so it stays ready.
        return !game_id_.empty() && ready_.count(std::string(placement)) > 0;
    }
    void Show(std::string_view placement) override { shown.emplace_back(placement); }
    std::optional<std::string> Showing() const override { return std::nullopt; }

    void SetReady(const std::string& placement) { ready_[placement] = true; }
    void Finish(std::string_view placement, ads::ShowResult result) {
        for (auto& [handle, listener] : *listeners_)
            if (listener.OnFinished) listener.OnFinished(placement, result);
    }
    size_t listeners() const { return listeners_->size(); }

    std::vector<std::string> shown;

  private:
    std::string game_id_;
    std::map<std::string, bool> ready_;
    // Shared with the handles, which may outlive the fake.
    std::shared_ptr<std::map<int, ads::VideoAdListener>> listeners_ =
        std::make_shared<std::map<int, ads::VideoAdListener>>();
    int next_ = 0;
};

// Installs both for the life of a test.
struct Installed {
    Shared record = std::make_shared<Record>();
    Advertising* advertising;
    Video* video;

    Installed() {
        auto a = std::make_unique<Advertising>(record);
        auto v = std::make_unique<Video>();
        // The raw pointers are taken before the move; moving a unique_ptr leaves the object where
        // it is, so they stay valid for as long as the installed services live.
        advertising = a.get();
        video = v.get();
        ads::AdServices::Install(std::move(a), std::move(v));
    }
    ~Installed() { ads::AdServices::Uninstall(); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
};

}  // namespace fake_ads
