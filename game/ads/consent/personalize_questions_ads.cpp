/*
 * Restores the stored consent on waking, then, with advertising on, starts the advertisements with
 * that answer, or non-personalised with the question up. An answer or a reset changes both the
 * record and the flag in AdsEngine::AdsDistrict that gates app-open loading. Start branches on the
 * record that Awake loads, so Awake has to come first.
 */
#include "game/ads/consent/personalize_questions_ads.h"

#include "game/ads/app_open/ads_block.h"

void PersonalizeQuestionsAds::Awake() {
    Singleton<PersonalizeQuestionsAds>::Awake();
    UserPermission = PersonalizationAdsUserStatement::Load();
    // Known before anything starts, so the start's cover does not wait for what cannot load.
    AdsEngine::AdsDistrict._personalizationAdsUser_Statement =
        UserPermission.PersonalizationAdsUser_Statement;
}

void PersonalizeQuestionsAds::Start() {
    if (!ads::AdServices::advertising()) {
        ShowPanel(false);
        return;
    }
    if (UserPermission.PersonalizationAdsUser_Statement) {
        AdsInitializations(UserPermission.PersonalizationAdsUser_Answer);
        return;
    }
    AdsEngine::AdsDistrict.Initializations(false);
    ShowPanel(true);
}

void PersonalizeQuestionsAds::AdsInitializations(bool answer) {
    AdsEngine::AdsDistrict.Initializations(answer);
    ShowPanel(false);
}

void PersonalizeQuestionsAds::UserAnswerProcessing(bool answer) {
    // Set before the restart below, because MayLoadAppOpenAd() is false without it.
    AdsEngine::AdsDistrict._personalizationAdsUser_Statement = true;
    AdsInitializations(answer);
    UserPermission.PersonalizationAdsUser_Statement = true;
    UserPermission.PersonalizationAdsUser_Answer = answer;
    UserPermission.Store();
}

void PersonalizeQuestionsAds::ClearAllPreferences() {
    UserPermission = PersonalizationAdsUserStatement::Clear();
    AdsEngine::AdsDistrict._personalizationAdsUser_Statement = false;
    AdsEngine::AdsDistrict.AdsDesrtoy();
    // With advertisements off the answer is already forgotten by here; just the restart and the
    // question are left out.
    if (!ads::AdServices::advertising()) return;
    // The answer is forgotten, so what loads from now on is not personalised.
    AdsEngine::AdsDistrict.Initializations(false);
    ShowPanel(true);
}

bool PersonalizeQuestionsAds::IsPanelShown() const {
    const engine::GameObject* question = panel.get();
    return question && question->activeSelf();
}

void PersonalizeQuestionsAds::OnDestroy() {
    // Covers a question destroyed while still unanswered.
    hold_.Set(false);
    Singleton<PersonalizeQuestionsAds>::OnDestroy();
}

// Without a panel the hold stays off, since no button would exist to answer and release it.
void PersonalizeQuestionsAds::ShowPanel(bool shown) {
    engine::GameObject* question = panel.get();
    if (question) question->SetActive(shown);
    hold_.Set(shown && question != nullptr);
}
