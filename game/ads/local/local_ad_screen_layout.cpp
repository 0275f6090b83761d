// The sample advertisement: a made-up tonic of Brindlemoor on a full-screen card, clearly
// labelled as a sample, and the banner strip that names the same tonic.

#include "game/ads/local/local_ad_screen_layout.h"

#include "engine/core/guard.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/ads/local/local_ad_screen.h"
#include "game/art/art_library.h"
#include "game/kit/screen_layout.h"
#include "game/kit/ui_build.h"

namespace {

using engine::Color;
namespace L = ScreenLayout;

// Above the loading screen (1000) and the transition (500).
constexpr int kAdSortingOrder = 2000;

// Text on the gold tag and the parchment strip is kInk; text on the dark card uses the light, gold
// or muted tones.
const Color kInk = Color::FromHex("#1c1a28");
const Color kNight = Color::FromHex("#221a33");
const Color kCard = Color::FromHex("#3b2f56");
const Color kParchment = Color::FromHex("#f6e7b8");
const Color kGold = Color::FromHex("#ffd34d");
const Color kLight = Color::FromHex("#fff4d0");
const Color kMuted = Color::FromHex("#b9aed6");

// Builds the card and hands the view the widgets that Present updates. The kind, countdown and
// footer texts start empty and get their words at the first Present of a sample.
void BuildSample(LocalAdScreen& view, engine::Transform& canvas) {
    engine::GameObject& screen = UIBuild::MakeRect("AdScreen", canvas, {0, 0}, {9, 16});
    engine::Transform& root = screen.transform();
    // Every press on the screen ends here while the sample shows.
    UIBuild::MakeImage("Backdrop", root, {0, 0},
                       {ScreenLayout::kCoverWidth, ScreenLayout::kCoverHeight},
                       ArtLibrary::WhiteSprite(), kNight)
        .raycastTarget = true;
    // The card after it is 0.16 smaller each way, which leaves a rim of 0.08 on every side; both
    // share one centre, so move them together.
    UIBuild::MakeImage("CardEdge", root, {0, -0.35f}, {8.4f, 13.9f}, ArtLibrary::WhiteSprite(),
                       kInk);
    UIBuild::MakeImage("Card", root, {0, -0.35f}, {8.24f, 13.74f}, ArtLibrary::WhiteSprite(),
                       kCard);

    // The label a player cannot miss, across the top.
    UIBuild::MakeImage("SampleTag", root, {-0.6f, 7.4f}, {6.6f, 0.7f}, ArtLibrary::WhiteSprite(),
                       kGold);
    // The tag spans x from -3.9 to 2.7 and the close button starts at 3.25, so widening the tag to
    // the right soon runs into the button.
    UIBuild::MakeText("SampleLabel", root, {-0.6f, 7.4f}, {6.4f, 0.6f}, "Sample advertisement",
                      0.42f, true, kInk);
    // Bold and light: thin strokes this small blend into the card.
    view.text_kind = &UIBuild::MakeText("Kind", root, {0, 6.0f}, {7.8f, 0.5f}, "",
                                        ScreenLayout::kMinTextSize, true, kLight);

    engine::Button& close = UIBuild::MakeButton(
        "InteractCloseAd", root, {3.7f, 7.4f}, {0.9f, 0.9f}, ArtLibrary::GetSprite("ad_countdown"),
        engine::Guarded(&view, &LocalAdScreen::InteractCloseAd));
    // This is the button's own image, so Present turns the badge into a close button by swapping
    // its sprite.
    view.img_close = close.gameObject().GetComponent<engine::Image>();
    // A child of the button, centred on the badge; Present disables it when the count ends.
    view.text_countdown = &UIBuild::MakeText("Countdown", close.gameObject().transform(), {0, 0},
                                             {0.8f, 0.6f}, "", 0.44f, true, kLight);
    // Both sprites are kept on the view so that Present can swap them without asking the library
    // again.
    view.sprite_countdown = ArtLibrary::GetSprite("ad_countdown");
    view.sprite_close = ArtLibrary::GetSprite("button_close");

    UIBuild::MakeImage("Product", root, {0, 2.6f}, {4.4f, 5.5f},
                       ArtLibrary::GetSprite("ad_sample_tonic"))
        .preserveAspect = true;
    UIBuild::MakeText("Title", root, {0, -0.9f}, {7.6f, 0.8f}, "Moonberry Tonic", 0.7f, true,
                      kGold);
    auto& pitch = UIBuild::MakeText("Pitch", root, {0, -2.1f}, {7.4f, 1.2f},
                                    "Brewed under the Brindlemoor moon.\nOne sip and any hero "
                                    "walks taller.",
                                    ScreenLayout::kMinTextSize, false, kLight);
    // The pitch has its own line break; wrapping also folds a line wider than 7.4.
    pitch.wrap = true;
    UIBuild::MakeText("Notice", root, {0, -3.3f}, {7.6f, 0.44f},
                      "Made up for this game: not a real product", ScreenLayout::kMinTextSize,
                      false, kMuted);

    // The frame stands out around the fill by 0.08 at the ends and 0.07 above and below.
    UIBuild::MakeImage("ProgressFrame", root, {0, -4.4f}, {7.0f, 0.34f}, ArtLibrary::WhiteSprite(),
                       kInk);
    auto& fill = UIBuild::MakeImage("ProgressFill", root, {0, -4.4f}, {6.84f, 0.2f},
                                    ArtLibrary::WhiteSprite(), kGold);
    // Fills along the width: Present sets the amount to the share of the countdown that has
    // passed, so 2 s left of 5 gives 0.6.
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.fillAmount = 0;
    view.img_progress = &fill;
    view.text_footer = &UIBuild::MakeText("Footer", root, {0, -5.2f}, {7.6f, 0.5f}, "",
                                          ScreenLayout::kMinTextSize, false, kLight);

    engine::Button& skip = UIBuild::MakeButton(
        "InteractSkipAd", root, {0, -6.5f}, {3.0f, 1.1f}, ArtLibrary::GetSprite("button_watch"),
        engine::Guarded(&view, &LocalAdScreen::InteractSkipAd));
    UIBuild::MakeText("Label", skip.gameObject().transform(), {0, 0.04f}, {2.6f, 0.6f}, "SKIP",
                      0.44f, true, kLight);
    // The whole object is kept, not the Button, so switching it takes the label along.
    view.button_skip = &skip.gameObject();

    view.screen = &screen;
    // Starts hidden; Present activates it when the stage reports a kind, and compares with
    // activeSelf first.
    screen.SetActive(false);
}

// Lays the strip out from the four edges in LocalAdLayout, then places its parts relative to the
// resulting size, so a changed edge carries them along.
void BuildBanner(LocalAdScreen& view, engine::Transform& canvas) {
    namespace A = LocalAdLayout;
    // Edges at 1 and 4, for example, give a width of 3 and a centre of 2.5.
    const engine::Vector2 size{A::kBannerRight - A::kBannerLeft, A::kBannerTop - A::kBannerBottom};
    const engine::Vector2 centre{(A::kBannerLeft + A::kBannerRight) / 2,
                                 (A::kBannerBottom + A::kBannerTop) / 2};
    engine::GameObject& banner = UIBuild::MakeRect("AdBanner", canvas, centre, size);
    engine::Transform& root = banner.transform();
    UIBuild::MakeImage("Edge", root, {0, 0}, size, ArtLibrary::WhiteSprite(), kInk);
    // Smaller by 0.08 in each direction, so the edge shows 0.04 wide all round.
    UIBuild::MakeImage("Strip", root, {0, 0}, {size.x - 0.08f, size.y - 0.08f},
                       ArtLibrary::WhiteSprite(), kParchment);
    // Covers 0.10 to 0.46 from the strip's left end, whatever its width.
    UIBuild::MakeImage("Icon", root, {-size.x / 2 + 0.28f, 0}, {0.36f, 0.42f},
                       ArtLibrary::GetSprite("ad_sample_tonic"))
        .preserveAspect = true;
    // Runs from 0.5 after the left end, just clear of the icon, to 0.1 before the right end;
    // shifting the icon means changing both the offset and the width here.
    auto& label = UIBuild::MakeText("Label", root, {0.2f, 0}, {size.x - 0.6f, 0.44f},
                                    "Sample ad: Tonic", ScreenLayout::kMinTextSize, true, kInk);
    // Keeps the words beside the icon when the strip is wider than they are.
    label.alignment = engine::TextAnchor::MiddleLeft;
    view.banner = &banner;
    banner.SetActive(false);
}

}  // namespace

// The view holds the stage weakly, so the caller must keep the stage alive: once it is gone, the
// view's next Update destroys the canvas.
LocalAdScreen& BuildLocalAdScreen(std::weak_ptr<ads::local::LocalAdStage> stage) {
    engine::World::BuildScope scope(engine::World::Current());
    engine::GameObject& canvas = UIBuild::MakeCanvas("LocalAds", nullptr, kAdSortingOrder);
    // A sample or banner outlasts a scene change, so the canvas goes with its stage and not with
    // the scene.
    engine::SceneManager::DontDestroyOnLoad(canvas);
    // Sits on the canvas and not on the sample or the strip, which are switched off between
    // showings while Update still has to watch the stage.
    auto& view = canvas.AddComponent<LocalAdScreen>();
    view.stage = std::move(stage);
    // The banner comes first so that the full-screen sample lies over it, the same order that puts
    // the card over its edge.
    BuildBanner(view, canvas.transform());
    BuildSample(view, canvas.transform());
    return view;
}
