// `--ads local|off` and `--ad-load-seconds` of `play` and `run`: which advertisement provider the
// game gets, installed for the length of one run.
#pragma once

#include <CLI/CLI.hpp>
#include <memory>
#include <string>

#include "app/script.h"
#include "game/ads/local/local_ad_stage.h"

namespace app {

struct AdsOptions {
    std::string provider = "local";  // or "off": no provider, nothing is ever ready
    float load_seconds = 1;
};

void AddAdsOptions(CLI::App* command, AdsOptions& options);

// Installs the chosen provider; uninstalls it when it goes, after the world it served.
class InstalledAds {
  public:
    // `closes_itself`: an advertisement nobody answers ends, watched, with its countdown.
    InstalledAds(const AdsOptions& options, bool closes_itself);
    ~InstalledAds();
    InstalledAds(const InstalledAds&) = delete;
    InstalledAds& operator=(const InstalledAds&) = delete;

    // A script's answer to the advertisement on screen; a message when none shows.
    engine::Result<void> Answer(AdAnswer answer) const;

  private:
    std::shared_ptr<ads::local::LocalAdStage> stage_;
};

}  // namespace app
