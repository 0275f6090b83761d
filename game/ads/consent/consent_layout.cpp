#include "game/ads/consent/consent_layout.h"

#include "engine/core/guard.h"
#include "game/ads/consent/personalize_questions_ads.h"
#include "game/art/art_library.h"
#include "game/kit/dialogs/modal_frame.h"
#include "game/kit/screen_layout.h"
#include "game/kit/ui_build.h"

namespace {

// Above the screen and its transitions, below the start's cover: asked once the game shows.
constexpr int kQuestionSortingOrder = 600;

constexpr engine::Vector2 kFrameSize{8.2f, 6.2f};
constexpr engine::Vector2 kButtonSize{3.4f, 1.0f};
constexpr float kAnswerX = 1.85f;
constexpr float kAnswerY = -2.0f;
// Warm like the frame's edge, and plainly a button to press.
constexpr engine::Color kAnswerPlate{0.78f, 0.56f, 0.26f, 1};

// Both answers look alike, side by side: neither is the one a player is steered to.
void BuildAnswer(PersonalizeQuestionsAds& consent, engine::Transform& root, const char* name,
                 float x, const char* label, bool answer) {
    auto& button = UIBuild::MakeButton(
        name, root, {x, kAnswerY}, kButtonSize, ArtLibrary::GetSprite("button_plain"),
        engine::Guarded(
            &consent,
            [answer](PersonalizeQuestionsAds& self) { self.UserAnswerProcessing(answer); }),
        kAnswerPlate);
    UIBuild::MakeText("Label", button.transform(), {0, 0}, kButtonSize, label,
                      ScreenLayout::kMinTextSize, true);
}

}  // namespace

PersonalizeQuestionsAds& BuildConsentQuestion() {
    using engine::Color;
    engine::GameObject& holder = engine::CreateGameObject("PersonalizeQuestionsAds");
    auto& consent = holder.AddComponent<PersonalizeQuestionsAds>();

    engine::GameObject& canvas =
        UIBuild::MakeCanvas("ConsentQuestion", &holder.transform(), kQuestionSortingOrder);
    consent.panel = &canvas;
    engine::Transform& root = canvas.transform();
    // Nothing behind the question takes a press until it is answered.
    MakeModalFrame(root, kFrameSize);
    UIBuild::MakeText("Title", root, {0, 2.3f}, {7.6f, 0.8f}, "Advertisements", 0.55f, true,
                      Color::FromHex("#ffe7a3"));
    UIBuild::MakeText("Question", root, {0, 0.75f}, {7.4f, 2.0f},
                      "Brindlemoor is free thanks to advertisements. May they be chosen to "
                      "suit your interests?",
                      ScreenLayout::kMinTextSize, false, Color::FromHex("#f2eee6"))
        .wrap = true;
    UIBuild::MakeText("Note", root, {0, -0.75f}, {7.4f, 0.8f},
                      "You can change your answer in the settings.", ScreenLayout::kMinTextSize,
                      false, Color::FromHex("#c9d2e3"))
        .wrap = true;

    BuildAnswer(consent, root, "UserAnswerYes", -kAnswerX, "Yes, please", true);
    BuildAnswer(consent, root, "UserAnswerNo", kAnswerX, "No, thanks", false);
    return consent;
}
