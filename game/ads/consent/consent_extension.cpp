#include "game/ads/consent/consent_extension.h"

#include "game/ads/app_open/ads_block.h"
#include "game/ads/consent/personalize_questions_ads.h"

void ConsentExtension::ClearAllPreferences() {
    if (PersonalizeQuestionsAds* consent = PersonalizeQuestionsAds::InstanceAwake()) {
        consent->ClearAllPreferences();
        return;
    }
    // No question in this scene: the next one that has it asks.
    PersonalizationAdsUserStatement::Clear();
    AdsEngine::AdsDistrict._personalizationAdsUser_Statement = false;
    AdsEngine::AdsDistrict.AdsDesrtoy();
    if (ads::AdServices::advertising()) AdsEngine::AdsDistrict.Initializations(false);
}
