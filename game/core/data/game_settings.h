// Values that belong to the game's publishing set-up rather than its rules: advertising
// identifiers and the addresses of the game's social pages.
#pragma once

#include <string>

struct GameSettings {
    std::string app_open_unit_id;
    std::string interstitial_unit_id;
    std::string banner_unit_id;
    std::string rewarded_unit_id;
    std::string gameIdAndroid;
    std::string gameIdIOS;
    bool isDebug = true;  // ads in test mode unless the release set-up says otherwise
    std::string link_facebook_fanPage;
    std::string link_twitter_fanPage;

    template <class V>
    void Fields(V& v) {
        v("app_open_unit_id", app_open_unit_id);
        v("interstitial_unit_id", interstitial_unit_id);
        v("banner_unit_id", banner_unit_id);
        v("rewarded_unit_id", rewarded_unit_id);
        v("gameIdAndroid", gameIdAndroid);
        v("gameIdIOS", gameIdIOS);
        v("isDebug", isDebug);
        v("link_facebook_fanPage", link_facebook_fanPage);
        v("link_twitter_fanPage", link_twitter_fanPage);
    }
};
