/*
 * Reads the stored consent record afresh and reports it beside the live question's state, changing
 * neither.
 */
#include "game/ads/consent/consent_describe.h"

#include "engine/json/record.h"
#include "engine/storage/player_prefs.h"
#include "game/ads/consent/personalize_questions_ads.h"

engine::json::Document DescribeConsent() {
    // The store, not the component: what the next start will find.
    const auto stored = engine::json::Parse<PersonalizationAdsUserStatement>(
        engine::PlayerPrefs::GetString(PersonalizationAdsUserStatement::kKey));
    // An unreadable record gives the defaults, unanswered and not personalised. Load is no
    // substitute here, because it writes a record when the key is missing.
    const PersonalizationAdsUserStatement record =
        stored ? *stored.value : PersonalizationAdsUserStatement{};
    const PersonalizeQuestionsAds* consent = PersonalizeQuestionsAds::Instance.get();
    return {
        {"answered", record.PersonalizationAdsUser_Statement},
        {"answer", record.PersonalizationAdsUser_Answer},
        {"panel_shown", consent && consent->IsPanelShown()},
    };
}
