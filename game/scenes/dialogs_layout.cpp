// The dialog manager and the dialog frames: each a dimmed band over the inventory region with a
// framed panel in it, an icon and a close button at its head.

#include "game/scenes/dialogs_layout.h"

#include <string>

#include "engine/core/guard.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_library.h"
#include "game/items/boosts/boosts_layout.h"
#include "game/items/character/character_layout.h"
#include "game/items/gear/gear_layout.h"
#include "game/items/skills/skills_layout.h"
#include "game/kit/dialogs/dialog.h"
#include "game/kit/dialogs/dialog_base.h"
#include "game/kit/dialogs/dialog_panel.h"
#include "game/kit/screen_layout.h"
#include "game/kit/ui_build.h"
#include "game/kit/view_fit.h"
#include "game/ui/settings/settings_layout.h"
#include "game/ui/shop/shop_layout.h"

namespace {

using namespace ScreenLayout;

constexpr engine::Color kDim{0, 0, 0, 0.6f};
constexpr engine::Color kFrameEdge{0.55f, 0.42f, 0.2f, 1};
constexpr engine::Color kFrameColor{0.2f, 0.16f, 0.13f, 1};

// The region the frames cover: the tab bar and the placement region.
constexpr float kRegionBottom = kBottomBarTop, kRegionTop = kEquipmentBottom;
constexpr engine::Vector2 kRegionSize{2 * kHalfWidth, kRegionTop - kRegionBottom};
constexpr float kRegionMiddle = (kRegionTop + kRegionBottom) / 2;

// Inside the region, around its middle.
constexpr float kMargin = 0.1f, kEdge = 0.08f;
constexpr engine::Vector2 kFrameSize{kRegionSize.x - 2 * kMargin, kRegionSize.y - 2 * kMargin};
constexpr float kFrameTop = kFrameSize.y / 2;
constexpr float kHeadHeight = kDialogHeadHeight, kHeadButton = 0.8f;
constexpr float kHeadY = kFrameTop - kHeadHeight / 2;
constexpr float kPanelY = kFrameTop - kHeadHeight - kDialogPanelSize.y / 2;
static_assert(kPanelY - kDialogPanelSize.y / 2 >= -kFrameTop + kEdge, "the panel leaves the frame");
static_assert(kDialogPanelSize.x <= kFrameSize.x - 2 * kEdge, "the panel leaves the frame");

// A feature's dialog on the frame's holder, with its contents in the panel.
using FillFrame = DialogBase& (*)(engine::GameObject& holder, engine::Transform& panel);

DialogBase& EmptyFrame(engine::GameObject& holder, engine::Transform&) {
    return holder.AddComponent<DialogBase>();
}

struct Frame {
    DialogEnum::DialogId id;
    const char* name;  // object names: "DialogShop", "InteractCloseShop"
    const char* icon;  // the picture at the frame's head
    FillFrame fill = EmptyFrame;
};
constexpr Frame kFrames[] = {
    {DialogEnum::DialogId::Shop, "Shop", "icon_coin", BuildShopDialog},
    {DialogEnum::DialogId::Gears, "Gears", "gear_craft_cooldown", BuildGearsDialog},
    {DialogEnum::DialogId::Skills, "Skills", "skill_damage", BuildSkillsDialog},
    {DialogEnum::DialogId::Setting, "Setting", "button_settings", BuildSettingsDialog},
    {DialogEnum::DialogId::CharInfor, "CharInfor", "button_character", BuildCharInformation},
    {DialogEnum::DialogId::Boost, "Boost", "boost_damage", BuildBoostDialog},
};

void MakeFrame(engine::Transform& canvas, const Frame& frame) {
    engine::GameObject& holder = UIBuild::MakeRect(std::string("Dialog") + frame.name, canvas,
                                                   {0, kRegionMiddle}, kRegionSize);
    engine::GameObject& root = UIBuild::MakeRect("Root", holder.transform(), {0, 0}, kRegionSize);
    // Presses in the region end here, so nothing of the inventory under an open dialog moves.
    UIBuild::MakeImage("Backdrop", root.transform(), {0, 0}, kRegionSize, ArtLibrary::WhiteSprite(),
                       kDim)
        .raycastTarget = true;
    // A tall screen's inventory reaches lower than the region: its extra strip is dimmed too.
    engine::Image& below =
        UIBuild::MakeImage("BackdropBelow", root.transform(), {0, -kRegionSize.y / 2},
                           {kRegionSize.x, 0}, ArtLibrary::WhiteSprite(), kDim);
    below.raycastTarget = true;
    below.gameObject().GetComponent<engine::RectTransform>()->pivot = {0.5f, 1};
    below.gameObject().AddComponent<FillViewGrowth>();
    UIBuild::MakeImage("FrameEdge", root.transform(), {0, 0}, kFrameSize, ArtLibrary::WhiteSprite(),
                       kFrameEdge);
    UIBuild::MakeImage("Frame", root.transform(), {0, 0},
                       {kFrameSize.x - 2 * kEdge, kFrameSize.y - 2 * kEdge},
                       ArtLibrary::WhiteSprite(), kFrameColor);
    const float head_x = kFrameSize.x / 2 - kEdge - 0.15f - kHeadButton / 2;
    UIBuild::MakeImage("Icon", root.transform(), {-head_x, kHeadY}, {kHeadButton, kHeadButton},
                       ArtLibrary::GetSprite(frame.icon))
        .preserveAspect = true;
    engine::GameObject& panel =
        UIBuild::MakeRect("Panel", root.transform(), {0, kPanelY}, kDialogPanelSize);

    DialogBase& dialog = frame.fill(holder, panel.transform());
    dialog.dialog_id = frame.id;
    dialog.transform_ui = &root;
    UIBuild::MakeButton(std::string("InteractClose") + frame.name, root.transform(),
                        {head_x, kHeadY}, {kHeadButton, kHeadButton},
                        ArtLibrary::GetSprite("button_close"),
                        engine::Guarded(&dialog, &DialogBase::InteractClose));
    root.SetActive(false);
}

}  // namespace

Dialog& BuildDialogs(engine::Transform& canvas) {
    auto& dialogs = engine::CreateGameObject("Dialog", &canvas).AddComponent<Dialog>();
    for (const Frame& frame : kFrames) MakeFrame(canvas, frame);
    return dialogs;
}
