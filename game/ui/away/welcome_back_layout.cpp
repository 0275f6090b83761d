/*
 * Builds the panel in code and wires it to its component. A holder object carries WelcomeBack, and
 * a canvas under it carries the frame, the texts, the coin and the two buttons. The component
 * receives the canvas and the two labels it rewrites, while the buttons call back into it. Those
 * two labels start empty because OfferAbsence fills them before it shows the panel.
 */
#include "game/ui/away/welcome_back_layout.h"

#include "engine/core/guard.h"
#include "game/art/art_library.h"
#include "game/kit/dialogs/modal_frame.h"
#include "game/kit/screen_layout.h"
#include "game/kit/ui_build.h"
#include "game/ui/away/welcome_back.h"

namespace {

// Above the screen and its transitions, below the advertising question, which is asked first.
constexpr int kPanelSortingOrder = 590;

constexpr engine::Color kCoinWell{0.13f, 0.1f, 0.08f, 1};
constexpr engine::Vector2 kFrameSize{8.2f, 6.4f};
constexpr engine::Vector2 kButtonSize{3.4f, 1.0f};
// With centres 1.85 either side of the middle and a width of 3.4, each button runs from 0.15 to
// 3.55, which leaves a gap of 0.3 between them and stays within the frame's half width of 4.1.
constexpr float kButtonX = 1.85f;
constexpr float kButtonY = -2.15f;

}  // namespace

WelcomeBack& BuildWelcomeBack() {
    using engine::Color;
    // The component sits on the holder and not on the canvas, so hiding the panel, which
    // deactivates the canvas, leaves the component's own object active.
    engine::GameObject& holder = engine::CreateGameObject("WelcomeBack");
    auto& away = holder.AddComponent<WelcomeBack>();

    engine::GameObject& canvas =
        UIBuild::MakeCanvas("WelcomeBackPanel", &holder.transform(), kPanelSortingOrder);
    // The canvas is left active here; WelcomeBack::Start hides it through this reference.
    away.panel = &canvas;
    engine::Transform& root = canvas.transform();
    const auto white = ArtLibrary::WhiteSprite();
    // Nothing behind the panel takes a press until the coins are taken.
    MakeModalFrame(root, kFrameSize);
    UIBuild::MakeText("Title", root, {0, 2.45f}, {7.6f, 0.8f}, "Welcome back", 0.6f, true,
                      Color::FromHex("#ffe7a3"));
    away.label_time =
        &UIBuild::MakeText("Time", root, {0, 1.55f}, {7.4f, 0.6f}, "", ScreenLayout::kMinTextSize,
                           false, Color::FromHex("#f2eee6"));
    UIBuild::MakeText("Earned", root, {0, 0.95f}, {7.4f, 0.5f}, "Your hero fought on and earned",
                      ScreenLayout::kMinTextSize, false, Color::FromHex("#c9d2e3"));

    // The well reaches 2.3 to either side. The icon's left edge at -1.85 and the amount's right
    // edge at 1.9 both fall inside it, so a change to one of the three sizes has to be checked
    // against the others.
    UIBuild::MakeImage("CoinWell", root, {0, -0.1f}, {4.6f, 1.2f}, white, kCoinWell);
    UIBuild::MakeImage("Coin", root, {-1.45f, -0.1f}, {0.8f, 0.8f},
                       ArtLibrary::GetSprite("icon_coin"))
        .preserveAspect = true;
    away.label_coins = &UIBuild::MakeText("Coins", root, {0.4f, -0.1f}, {3.0f, 0.9f}, "", 0.62f,
                                          true, Color::FromHex("#ffd75e"));

    UIBuild::MakeText("Label",
                      UIBuild::MakeButton("InteractCollectAway", root, {-kButtonX, kButtonY},
                                          kButtonSize, ArtLibrary::GetSprite("button_buy"),
                                          engine::Guarded(&away, &WelcomeBack::InteractCollectAway))
                          .transform(),
                      {0, 0}, kButtonSize, "Collect", ScreenLayout::kMinTextSize, true);

    // Kept in a variable, unlike the Collect button, because both the icon and the label become
    // its children.
    engine::Button& twice =
        UIBuild::MakeButton("InteractDoubleAway", root, {kButtonX, kButtonY}, kButtonSize,
                            ArtLibrary::GetSprite("button_watch"),
                            engine::Guarded(&away, &WelcomeBack::InteractDoubleAway));
    UIBuild::MakeImage("Ads", twice.transform(), {-1.1f, 0}, {0.55f, 0.55f},
                       ArtLibrary::GetSprite("icon_ads"))
        .preserveAspect = true;
    // Moved 0.3 to the right and made narrower than the button to leave room for the icon on its
    // left.
    UIBuild::MakeText("Label", twice.transform(), {0.3f, 0}, {2.4f, 0.6f}, "Double",
                      ScreenLayout::kMinTextSize, true);
    return away;
}
