/*
 * Offers the advertisement flags, then installs the chosen provider for as long as an InstalledAds
 * lives. The constructor fills stage_ only for "local", and Answer reaches the advertisement on
 * screen through that pointer.
 */
#include "app/ads_option.h"

#include "app/decimal_number.h"

#include "game/ads/local/local_ad_services.h"
#include "game/ads/service/ad_service.h"

namespace app {

void AddAdsOptions(CLI::App* command, AdsOptions& options) {
    command
        ->add_option("--ads", options.provider,
                     "Advertisements: local (samples drawn by the game) or off (none)")
        ->check(CLI::IsMember({"local", "off"}));
    // The transform runs before the range check, so "010" is already "10" when it is compared with
    // 0 to 600.
    command
        ->add_option("--ad-load-seconds", options.load_seconds,
                     "Game seconds a local advertisement takes to load (default 1)")
        ->transform(DecimalNumber())
        ->check(CLI::Range(0.0f, 600.0f));
}

InstalledAds::InstalledAds(const AdsOptions& options, bool closes_itself) {
    // "off" leaves stage_ null, so Answer returns its message.
    if (options.provider != "local") return;
    stage_ = ads::local::InstallLocalAds(
        {.load_seconds = options.load_seconds, .closes_itself = closes_itself});
}

InstalledAds::~InstalledAds() {
    ads::AdServices::Uninstall();
}

engine::Result<void> InstalledAds::Answer(AdAnswer answer) const {
    using ads::local::AdEnd;
    // What is neither Finish nor Skip ends as Failed.
    const AdEnd end = answer == AdAnswer::Finish ? AdEnd::Finished
                      : answer == AdAnswer::Skip ? AdEnd::Skipped
                                                 : AdEnd::Failed;
    if (stage_ && stage_->Answer(end)) return {};
    return {"no advertisement on screen to answer"};
}

}  // namespace app
