#include "game/ads/consent/consent_layout.h"

#include "engine/core/guard.h"
#include "game/ads/consent/personalize_questions_ads.h"
#include "game/art/art_library.h"
#include "game/kit/ui_build.h"

namespace {

// Above the screen and its transitions, below the start's cover: asked once the game shows.
constexpr int kQuestionSortingOrder = 600;

constexpr engine::Color kDim{0, 0, 0, 0.7f};
constexpr engine::Color kFrameEdge{0.55f, 0.42f, 0.2f, 1};
constexpr engine::Color kFrameColor{0.2f, 0.16f, 0.13f, 1};
constexpr engine::Vector2 kFrameSize{8.2f, 6.2f};
constexpr float kEdge = 0.08f;
constexpr engine::Vector2 kButtonSize{3.4f, 1.0f};

}  // namespace

PersonalizeQuestionsAds& BuildConsentQuestion() {
    using engine::Color;
    engine::GameObject& holder = engine::CreateGameObject("PersonalizeQuestionsAds");
    auto& consent = holder.AddComponent<PersonalizeQuestionsAds>();

    engine::GameObject& canvas =
        UIBuild::MakeCanvas("ConsentQuestion", &holder.transform(), kQuestionSortingOrder);
    consent.panel = &canvas;
    engine::Transform& root = canvas.transform();
    const auto white = ArtLibrary::WhiteSprite();
    // Nothing behind the question takes a press until it is answered.
    UIBuild::MakeImage("Backdrop", root, {0, 0}, {9, 16}, white, kDim).raycastTarget = true;
    UIBuild::MakeImage("FrameEdge", root, {0, 0}, kFrameSize, white, kFrameEdge);
    UIBuild::MakeImage("Frame", root, {0, 0}, {kFrameSize.x - 2 * kEdge, kFrameSize.y - 2 * kEdge},
                       white, kFrameColor);
    UIBuild::MakeText("Title", root, {0, 2.3f}, {7.6f, 0.8f}, "Advertisements", 0.55f, true,
                      Color::FromHex("#ffe7a3"));
    UIBuild::MakeText("Question", root, {0, 0.75f}, {7.4f, 2.0f},
                      "Brindlemoor is free thanks to advertisements. May they be chosen to "
                      "suit your interests?",
                      0.36f, false, Color::FromHex("#f2eee6"))
        .wrap = true;
    UIBuild::MakeText("Note", root, {0, -0.75f}, {7.4f, 0.8f},
                      "You can change your answer in the settings.", 0.3f, false,
                      Color::FromHex("#c9d2e3"))
        .wrap = true;

    const float button_y = -2.0f;
    auto& yes = UIBuild::MakeButton(
        "UserAnswerYes", root, {-1.85f, button_y}, kButtonSize, ArtLibrary::GetSprite("button_buy"),
        engine::Guarded(&consent,
                        [](PersonalizeQuestionsAds& self) { self.UserAnswerProcessing(true); }));
    UIBuild::MakeText("Label", yes.transform(), {0, 0}, kButtonSize, "Yes, please", 0.36f, true);
    auto& no = UIBuild::MakeButton(
        "UserAnswerNo", root, {1.85f, button_y}, kButtonSize, ArtLibrary::GetSprite("button_plain"),
        engine::Guarded(&consent,
                        [](PersonalizeQuestionsAds& self) { self.UserAnswerProcessing(false); }));
    UIBuild::MakeText("Label", no.transform(), {0, 0}, kButtonSize, "No, thanks", 0.36f, true);
    return consent;
}
