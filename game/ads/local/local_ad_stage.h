// The heart of our own advertisement provider: its clock, the loads waiting on it, the one
// full-screen sample on screen with its countdown, and the banners shown. Both services share
// one stage, as one screen shows one advertisement at a time. No network and nothing about the
// player: a "load" is only a wait of game time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"

class LocalAdScreen;

namespace ads::local {

// What shows full-screen; plain videos can be skipped.
enum class AdKind { AppOpen, Interstitial, Rewarded, RewardedVideo, Video };

// How a showing ended: watched to the end and closed, closed early or skipped, or failed.
enum class AdEnd { Finished, Skipped, Failed };

struct LocalAdSettings {
    float load_seconds = 1;       // game seconds every advertisement takes to load
    float countdown_seconds = 5;  // before the close button
    // An unattended run: an advertisement nobody answers ends Finished with its countdown.
    bool closes_itself = false;
};

// Shared by the services and their advertisements; the screen that draws it holds it weakly.
class LocalAdStage : public std::enable_shared_from_this<LocalAdStage> {
  public:
    explicit LocalAdStage(LocalAdSettings settings) : settings_(settings) {}

    const LocalAdSettings& settings() const { return settings_; }
    // Game seconds the stage has lived through; loads are measured on it.
    double Now() const { return now_; }
    double LoadedAt() const { return now_ + settings_.load_seconds; }

    // Runs `done` from a later frame, `seconds` from now (0: the next frame).
    void After(float seconds, std::function<void()> done);

    // Puts a full-screen sample up; false (and nothing shows) while another one is up.
    bool Show(AdKind kind, std::function<void(AdEnd)> on_end);
    std::optional<AdKind> Showing() const;
    float CountdownLeft() const { return showing_ ? countdown_left_ : 0; }

    // The player's presses: the close control ends Finished once the countdown is over and
    // Skipped before it; the skip button (plain videos only) ends Skipped. Answers take effect
    // in the stage's next update, never inside the call, as a network's screen would.
    void Close();
    void Skip();
    // A script's answer; false when nothing shows.
    bool Answer(AdEnd end);

    // Banners asked for, each shown from its load on; the strip shows while one is.
    int AddBanner();
    void RemoveBanner(int banner);
    bool BannerShown() const;

    // One frame of game time: the countdown, then an answered showing ends, then due loads.
    void Update(float seconds);

    // The stage only advances while a screen of the current world drives it; every service
    // call makes sure there is one.
    void EnsureScreen();

  private:
    struct Waiting {
        double due = 0;
        std::function<void()> done;
    };

    LocalAdSettings settings_;
    double now_ = 0;
    std::vector<Waiting> waiting_;
    std::vector<Waiting> due_;  // scratch, kept to reuse its storage
    std::optional<AdKind> showing_;
    std::function<void(AdEnd)> on_end_;
    float countdown_left_ = 0;
    std::optional<AdEnd> answer_;
    struct Banner {
        int id = 0;
        double loaded_at = 0;
    };
    std::vector<Banner> banners_;
    int next_banner_ = 0;
    engine::Ref<LocalAdScreen> screen_;
};

}  // namespace ads::local
