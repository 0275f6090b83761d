// The bottom bar: the craft button between the dialog buttons, with its cooldown shade and
// charge count.

#include "game/items/crafting/bottom_bar_layout.h"

#include "engine/core/guard.h"
#include "engine/ui/image.h"
#include "game/art/art_library.h"
#include "game/items/crafting/ui_bottom.h"
#include "game/kit/screen_layout.h"
#include "game/kit/ui_build.h"

namespace {

using namespace ScreenLayout;

constexpr engine::Color kTextColor{1, 0.96f, 0.86f, 1};
constexpr engine::Color kCooldownShade{0, 0, 0, 0.55f};

}  // namespace

UIBottom& BuildBottomBar(engine::Transform& canvas) {
    engine::GameObject& bar =
        UIBuild::MakeRect("UIBottom", canvas, {0, 0}, {2 * kHalfWidth, 2 * kHalfHeight});
    auto& bottom = bar.AddComponent<UIBottom>();
    const float y = (kBottomBarBottom + kBottomBarTop) / 2;
    const float side = 1.25f;

    UIBuild::MakeButton("InteractShop", bar.transform(), {-3.55f, y}, {side, side},
                        ArtLibrary::GetSprite("icon_coin"),
                        engine::Guarded(&bottom, &UIBottom::InteractShop));
    UIBuild::MakeButton("InteractGears", bar.transform(), {-1.95f, y}, {side, side},
                        ArtLibrary::GetSprite("gear_craft_cooldown"),
                        engine::Guarded(&bottom, &UIBottom::InteractGears));
    UIBuild::MakeButton("InteractSkills", bar.transform(), {1.95f, y}, {side, side},
                        ArtLibrary::GetSprite("skill_damage"),
                        engine::Guarded(&bottom, &UIBottom::InteractSkills));
    UIBuild::MakeButton("InteractBoost", bar.transform(), {3.55f, y}, {side, side},
                        ArtLibrary::GetSprite("boost_damage"),
                        engine::Guarded(&bottom, &UIBottom::InteractBoost));

    const float craft = 1.8f;
    engine::Button& button =
        UIBuild::MakeButton("InteractCraftItem", bar.transform(), {0, y}, {craft, craft},
                            ArtLibrary::GetSprite("button_craft"),
                            engine::Guarded(&bottom, &UIBottom::InteractCraftItem));
    // The shade sweeps away as the next charge comes. Drawn with the button's own picture, tinted
    // dark, it takes the button's round shape instead of darkening a square around it.
    engine::Image& shade =
        UIBuild::MakeImage("CraftProcess", button.transform(), {0, 0}, {craft, craft},
                           ArtLibrary::GetSprite("button_craft"), kCooldownShade);
    shade.fillMethod = engine::Image::FillMethod::Radial360;
    shade.fillOrigin = engine::Image::FillOrigin::Top;
    bottom.image_craft_process = &shade;
    bottom.text_number_craft_item =
        &UIBuild::MakeText("CraftCount", button.transform(), {0, -0.62f}, {craft, 0.5f}, "0/0",
                           0.36f, true, kTextColor);
    return bottom;
}
