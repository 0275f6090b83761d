// Asks the player whether advertisements may be personalised, keeps the answer, and starts the
// advertisements with it. Until the player answers they start non-personalised, no app-open
// advertisement loads and the question shows; with advertisements off nothing is asked.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/ads/consent/personalization_ads_user_statement.h"
#include "game/framework/singleton.h"
#include "game/kit/dialogs/screen_hold.h"

class PersonalizeQuestionsAds : public Singleton<PersonalizeQuestionsAds> {
  public:
    PersonalizationAdsUserStatement UserPermission;
    engine::Ref<engine::GameObject> panel;  // the question

    void Awake() override;
    void Start() override;

    void AdsInitializations(bool answer);
    void UserAnswerProcessing(bool answer);
    void ClearAllPreferences();

    bool IsPanelShown() const;

  protected:
    void OnDestroy() override;

  private:
    void ShowPanel(bool shown);

    // Nothing under the question takes a press until it is answered.
    ScreenHold hold_;
};
