// The bottom bar (the craft button between the dialog buttons) and the dialog frames with
// their manager.

#include <string>

#include "engine/ui/image.h"
#include "game/art/art_library.h"
#include "game/items/crafting/ui_bottom.h"
#include "game/items/inventory/inventory_parts.h"
#include "game/ui/dialogs/dialog.h"
#include "game/ui/dialogs/dialog_base.h"
#include "game/ui/screen_layout.h"
#include "game/ui/ui_build.h"

namespace {

using namespace ScreenLayout;

constexpr engine::Color kTextColor{1, 0.96f, 0.86f, 1};
constexpr engine::Color kCooldownShade{0, 0, 0, 0.55f};
constexpr engine::Color kDim{0, 0, 0, 0.6f};
constexpr engine::Color kFrameColor{0.2f, 0.16f, 0.13f, 1};

// Binds a method to a component for use as a button's callback. The closure holds a Ref and tests
// it on every press, so a press after the component is gone does nothing.
template <class C, class M>
std::function<void()> Call(C& target, M method) {
    return [ref = engine::Ref<C>(&target), method] {
        if (ref) (ref.get()->*method)();
    };
}

// What differs from one dialog frame to the next; MakeFrame builds the rest alike for all.
struct Frame {
    DialogEnum::DialogId id;
    const char* name;  // object names: "DialogShop", "InteractCloseShop"
    const char* icon;  // a picture at the head of the empty frame
};
// Each row yields one frame. The name becomes part of the object names, so it has to be unique for
// the objects to be told apart.
constexpr Frame kFrames[] = {
    {DialogEnum::DialogId::Shop, "Shop", "icon_coin"},
    {DialogEnum::DialogId::Gears, "Gears", "gear_craft_cooldown"},
    {DialogEnum::DialogId::Skills, "Skills", "skill_damage"},
    {DialogEnum::DialogId::Setting, "Setting", "button_settings"},
    {DialogEnum::DialogId::CharInfor, "CharInfor", "button_character"},
    {DialogEnum::DialogId::Boost, "Boost", "boost_damage"},
};

// Builds two levels: a holder that carries the DialogBase and, inside it, a root with everything
// visible. Only the root is switched off, so the component stays on an active object while its
// dialog is hidden.
void MakeFrame(engine::Transform& canvas, const Frame& frame) {
    engine::GameObject& holder = UIBuild::MakeRect(std::string("Dialog") + frame.name, canvas,
                                                   {0, 0}, {2 * kHalfWidth, 2 * kHalfHeight});
    engine::GameObject& root =
        UIBuild::MakeRect("Root", holder.transform(), {0, 0}, {2 * kHalfWidth, 2 * kHalfHeight});
    // The backdrop takes the presses, so nothing behind an open dialog is pressed.
    UIBuild::MakeImage("Backdrop", root.transform(), {0, 0}, {2 * kHalfWidth, 2 * kHalfHeight},
                       ArtLibrary::WhiteSprite(), kDim)
        .raycastTarget = true;
    // The lower two thirds of the screen.
    const float top = kHalfHeight - 2 * kHalfHeight / 3;
    // From the panel's top down to the screen's bottom edge. With a half height of 9, top is 9 - 6
    // = 3 and the height is 12, two thirds of 18.
    const float height = top + kHalfHeight;
    // The centre lies half a height below the top. The size is reduced by 0.3 and 0.15, which
    // leaves 0.15 free at each side and 0.075 above and below.
    engine::Image& panel = UIBuild::MakeImage("Panel", root.transform(), {0, top - height / 2},
                                              {2 * kHalfWidth - 0.3f, height - 0.15f},
                                              ArtLibrary::WhiteSprite(), kFrameColor);
    panel.raycastTarget = true;
    // The icon sits at the panel's upper left and the close button level with it at the upper
    // right, both 0.7 below the top.
    UIBuild::MakeImage("Icon", root.transform(), {-kHalfWidth + 0.75f, top - 0.7f}, {0.9f, 0.9f},
                       ArtLibrary::GetSprite(frame.icon))
        .preserveAspect = true;

    auto& dialog = holder.AddComponent<DialogBase>();
    // The id ties this frame to the one the toggle calls name, and transform_ui gives the dialog
    // its visible part.
    dialog.dialog_id = frame.id;
    dialog.transform_ui = &root;
    // A child of the root, so the close button appears and disappears with the dialog.
    UIBuild::MakeButton(std::string("InteractClose") + frame.name, root.transform(),
                        {kHalfWidth - 0.7f, top - 0.7f}, {0.9f, 0.9f},
                        ArtLibrary::GetSprite("button_close"),
                        Call(dialog, &DialogBase::InteractClose));
    // Every frame starts closed.
    root.SetActive(false);
}

}  // namespace

namespace InventoryParts {

// Builds the bar under the canvas and returns its component, with the shade and the count already
// assigned to it.
UIBottom& MakeBottomBar(engine::Transform& canvas) {
    engine::GameObject& bar =
        UIBuild::MakeRect("UIBottom", canvas, {0, 0}, {2 * kHalfWidth, 2 * kHalfHeight});
    auto& bottom = bar.AddComponent<UIBottom>();
    // All five buttons are centred on the middle line between the strip's bottom and top.
    const float y = (kBottomBarBottom + kBottomBarTop) / 2;
    const float side = 1.25f;

    // The four side buttons only toggle their dialogs; the charges concern the craft button alone.
    UIBuild::MakeButton("InteractShop", bar.transform(), {-3.55f, y}, {side, side},
                        ArtLibrary::GetSprite("icon_coin"), Call(bottom, &UIBottom::InteractShop));
    UIBuild::MakeButton("InteractGears", bar.transform(), {-1.95f, y}, {side, side},
                        ArtLibrary::GetSprite("gear_craft_cooldown"),
                        Call(bottom, &UIBottom::InteractGears));
    UIBuild::MakeButton("InteractSkills", bar.transform(), {1.95f, y}, {side, side},
                        ArtLibrary::GetSprite("skill_damage"),
                        Call(bottom, &UIBottom::InteractSkills));
    UIBuild::MakeButton("InteractBoost", bar.transform(), {3.55f, y}, {side, side},
                        ArtLibrary::GetSprite("boost_damage"),
                        Call(bottom, &UIBottom::InteractBoost));

    // At 1.8 wide the craft button reaches 0.9 to each side, and the inner side buttons end at
    // 1.325, so they don't overlap.
    const float craft = 1.8f;
    engine::Button& button = UIBuild::MakeButton(
        "InteractCraftItem", bar.transform(), {0, y}, {craft, craft},
        ArtLibrary::GetSprite("button_craft"), Call(bottom, &UIBottom::InteractCraftItem));
    // The shade sweeps away as the next charge comes.
    engine::Image& shade =
        UIBuild::MakeImage("CraftProcess", button.transform(), {0, 0}, {craft, craft},
                           ArtLibrary::WhiteSprite(), kCooldownShade);
    // A radial fill starting at the top lets one number, fillAmount, show the remaining cooldown
    // as a shrinking sector.
    shade.fillMethod = engine::Image::FillMethod::Radial360;
    shade.fillOrigin = engine::Image::FillOrigin::Top;
    bottom.image_craft_process = &shade;
    // UIBottom::ShowCharges replaces this text at the start and after every change of the charges.
    bottom.text_number_craft_item =
        &UIBuild::MakeText("CraftCount", button.transform(), {0, -0.62f}, {craft, 0.5f}, "0/0",
                           0.36f, true, kTextColor);
    return bottom;
}

// Creates the manager's own object first, then one closed frame per row of kFrames, all directly
// under the canvas.
void MakeDialogs(engine::Transform& canvas) {
    engine::CreateGameObject("Dialog", &canvas).AddComponent<Dialog>();
    for (const Frame& frame : kFrames) MakeFrame(canvas, frame);
}

}  // namespace InventoryParts
