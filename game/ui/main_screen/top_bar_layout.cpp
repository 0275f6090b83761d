// The top bar: a backdrop across the screen's top edge and the two counters on it.

#include "game/ui/main_screen/top_bar_layout.h"

#include <functional>

#include "engine/core/guard.h"
#include "game/art/art_library.h"
#include "game/kit/screen_layout.h"
#include "game/kit/ui_build.h"
#include "game/ui/main_screen/ui_top.h"

namespace {

using engine::Color;
namespace L = ScreenLayout;

// A counter of the top bar: a button (opening the shop) holding an icon and its number.
engine::Text& MakeCounter(engine::Transform& bar, const char* handler, float x,
                          const char* icon_name, std::function<void()> on_click,
                          engine::Ref<engine::GameObject>& icon_out) {
    // Halfway between the bar's edges, the same height as the backdrop's centre in BuildTopBar.
    const float y = (L::kTopBarBottom + L::kTopBarTop) / 2;
    engine::Button& button =
        UIBuild::MakeButton(handler, bar, {x, y}, {3.6f, 0.64f}, ArtLibrary::WhiteSprite(),
                            std::move(on_click), Color::FromHex("#2b3247"));
    // The icon and number are children of the button, so their positions are relative to its
    // centre.
    engine::Transform& counter = button.gameObject().transform();
    // The icon's object goes out through icon_out, which BuildTopBar binds to UITop's
    // transform_coin or transform_diamond.
    icon_out = &UIBuild::MakeImage("Icon", counter, {-1.45f, 0}, {0.56f, 0.56f},
                                   ArtLibrary::GetSprite(icon_name))
                    .gameObject();
    auto& text = UIBuild::MakeText("Value", counter, {0.3f, 0}, {2.8f, 0.56f}, "0",
                                   ScreenLayout::kMinTextSize, true, Color::FromHex("#fff4d0"));
    // Left alignment keeps the first digit beside the icon as the number grows: the text's rect
    // starts at 0.3 - 1.4 = -1.1, just right of the icon's edge at -1.17.
    text.alignment = engine::TextAnchor::MiddleLeft;
    return text;
}

}  // namespace

// At x -2.3 and 2.3 with width 3.6, the counters span -4.1 to -0.5 and 0.5 to 4.1, leaving a gap
// of 1 between them.
UITop& BuildTopBar(engine::Transform& canvas) {
    engine::GameObject& bar = UIBuild::MakeRect("UITop", canvas, {0, 0}, {9, 16});
    auto& top = bar.AddComponent<UITop>();
    UIBuild::MakeImage("TopBarBackdrop", bar.transform(),
                       {0, (L::kTopBarBottom + L::kTopBarTop) / 2}, {9, 0.8f},
                       ArtLibrary::WhiteSprite(), Color::FromHex("#171c2a"));
    // Both results are needed: the text is what UITop rewrites, the icon is what it registers with
    // CounterPositions.
    top.text_value_coins =
        &MakeCounter(bar.transform(), "InteractCoins", -2.3f, "icon_coin",
                     engine::Guarded(&top, &UITop::InteractCoins), top.transform_coin);
    top.text_value_diamond =
        &MakeCounter(bar.transform(), "InteractDiamonds", 2.3f, "icon_gem",
                     engine::Guarded(&top, &UITop::InteractDiamonds), top.transform_diamond);
    return top;
}
