// The bottom bar: the craft button between the dialog buttons, with its cooldown shade and
// charge count.

#include "game/items/crafting/bottom_bar_layout.h"

#include <string>
#include <string_view>

#include "engine/core/guard.h"
#include "engine/ui/image.h"
#include "game/art/art_library.h"
#include "game/core/texts/app_languages.h"
#include "game/items/crafting/ui_bottom.h"
#include "game/kit/screen_layout.h"
#include "game/kit/ui_build.h"

namespace {

using namespace ScreenLayout;

constexpr engine::Color kTextColor{1, 0.96f, 0.86f, 1};
// An alpha of 0.55 darkens the craft button but leaves its picture visible under the shade.
constexpr engine::Color kCooldownShade{0, 0, 0, 0.55f};

// The labels share one line along the bar's bottom; the icons stand above it.
constexpr float kLabelHeight = 0.44f;
constexpr float kLabelY = kBottomBarBottom + 0.04f + kLabelHeight / 2;
constexpr float kLabelWidth = 1.5f;
constexpr float kLabelSize = kMinTextSize;
constexpr float kIconSide = 1.1f;
constexpr float kIconY = kLabelY + kLabelHeight / 2 + 0.06f + kIconSide / 2;
constexpr float kCraftSide = 1.5f;
constexpr float kCraftY = kLabelY + kLabelHeight / 2 + kCraftSide / 2;
constexpr float kDotSide = 0.3f;

// One dialog button with its label under it and its buy dot on its top-right corner.
engine::Image& MakeDialogButton(const char* handler, engine::Transform& bar, float x,
                                const char* icon, std::string_view label, void (UIBottom::*open)(),
                                UIBottom& bottom) {
    engine::Button& button =
        UIBuild::MakeButton(handler, bar, {x, kIconY}, {kIconSide, kIconSide},
                            ArtLibrary::GetSprite(icon), engine::Guarded(&bottom, open));
    UIBuild::MakeText(std::string(handler) + "Label", bar, {x, kLabelY},
                      {kLabelWidth, kLabelHeight}, std::string(label), kLabelSize, true,
                      kTextColor);
    engine::Image& dot =
        UIBuild::MakeImage(std::string(handler) + "Dot", button.transform(),
                           {kIconSide / 2 - kDotSide / 3, kIconSide / 2 - kDotSide / 3},
                           {kDotSide, kDotSide}, ArtLibrary::GetSprite("dot_buy"));
    dot.raycastTarget = false;
    dot.gameObject().SetActive(false);
    return dot;
}

}  // namespace

UIBottom& BuildBottomBar(engine::Transform& canvas) {
    engine::GameObject& bar =
        UIBuild::MakeRect("UIBottom", canvas, {0, 0}, {2 * kHalfWidth, 2 * kHalfHeight});
    auto& bottom = bar.AddComponent<UIBottom>();
    engine::Transform& at = bar.transform();
    UIBuild::MakeText("InteractCraftItemLabel", at, {0, kLabelY}, {kLabelWidth, kLabelHeight},
                      std::string(AppLanguages::Text_bar_craft), kLabelSize, true, kTextColor);
    bottom.dot_shop =
        &MakeDialogButton("InteractShop", at, -3.55f, "icon_coin", AppLanguages::Text_bar_shop,
                          &UIBottom::InteractShop, bottom);
    bottom.dot_gears =
        &MakeDialogButton("InteractGears", at, -1.95f, "bar_gears", AppLanguages::Text_bar_gears,
                          &UIBottom::InteractGears, bottom);
    bottom.dot_skills =
        &MakeDialogButton("InteractSkills", at, 1.95f, "bar_skills", AppLanguages::Text_bar_skills,
                          &UIBottom::InteractSkills, bottom);
    bottom.dot_boosts =
        &MakeDialogButton("InteractBoost", at, 3.55f, "bar_boosts", AppLanguages::Text_bar_boosts,
                          &UIBottom::InteractBoost, bottom);

    engine::Button& button =
        UIBuild::MakeButton("InteractCraftItem", at, {0, kCraftY}, {kCraftSide, kCraftSide},
                            ArtLibrary::GetSprite("button_craft"),
                            engine::Guarded(&bottom, &UIBottom::InteractCraftItem));
    // The shade sweeps away as the next charge comes. Drawn with the button's own picture, tinted
    // dark, it takes the button's round shape instead of darkening a square around it.
    engine::Image& shade =
        UIBuild::MakeImage("CraftProcess", button.transform(), {0, 0}, {kCraftSide, kCraftSide},
                           ArtLibrary::GetSprite("button_craft"), kCooldownShade);
    shade.fillMethod = engine::Image::FillMethod::Radial360;
    shade.fillOrigin = engine::Image::FillOrigin::Top;
    bottom.image_craft_process = &shade;
    // A little left of the middle, clear of the tutorial's hand on the button's right-hand side.
    bottom.text_number_craft_item =
        &UIBuild::MakeText("CraftCount", button.transform(), {-0.06f, -0.52f}, {kCraftSide, 0.45f},
                           "0/0", kMinTextSize, true, kTextColor);
    // While no charge is ready, a box's coin price in the count's place.
    engine::GameObject& price =
        UIBuild::MakeRect("CraftPrice", button.transform(), {0, -0.52f}, {kCraftSide, 0.45f});
    constexpr float kCoin = 0.4f;
    UIBuild::MakeImage("Coin", price.transform(), {-0.5f, 0}, {kCoin, kCoin},
                       ArtLibrary::GetSprite("icon_coin"))
        .raycastTarget = false;
    bottom.text_box_price = &UIBuild::MakeText("CraftPriceCoins", price.transform(), {0.2f, 0},
                                               {1.1f, 0.46f}, "", kMinTextSize, true, kTextColor);
    price.SetActive(false);
    bottom.transform_box_price = &price;
    return bottom;
}
