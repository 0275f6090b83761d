// The advertising settings a build supplies: the ad units and the video service's game id. The
// defaults are names, not a network's real units; a phone build sets its own.
#pragma once

#include <string>

struct AdSettings {
    std::string app_open_unit = "app_open";
    std::string interstitial_unit = "interstitial";
    std::string banner_unit = "banner";
    std::string rewarded_unit = "rewarded";
    // Empty: the video service is never started.
    std::string video_game_id = "brindlemoor";
    bool video_test_mode = false;

    static AdSettings Instance;
};
