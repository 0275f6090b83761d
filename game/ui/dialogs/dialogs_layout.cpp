// The dialog manager and one empty frame per dialog: a dim backdrop that takes the presses,
// a panel over the lower two thirds, an icon and a close button.

#include "game/ui/dialogs/dialogs_layout.h"

#include <string>

#include "engine/core/guard.h"
#include "engine/ui/image.h"
#include "game/art/art_library.h"
#include "game/ui/dialogs/dialog.h"
#include "game/ui/dialogs/dialog_base.h"
#include "game/ui/screen_layout.h"
#include "game/ui/ui_build.h"

namespace {

using namespace ScreenLayout;

constexpr engine::Color kDim{0, 0, 0, 0.6f};
constexpr engine::Color kFrameColor{0.2f, 0.16f, 0.13f, 1};

struct Frame {
    DialogEnum::DialogId id;
    const char* name;  // object names: "DialogShop", "InteractCloseShop"
    const char* icon;  // a picture at the head of the empty frame
};
constexpr Frame kFrames[] = {
    {DialogEnum::DialogId::Shop, "Shop", "icon_coin"},
    {DialogEnum::DialogId::Gears, "Gears", "gear_craft_cooldown"},
    {DialogEnum::DialogId::Skills, "Skills", "skill_damage"},
    {DialogEnum::DialogId::Setting, "Setting", "button_settings"},
    {DialogEnum::DialogId::CharInfor, "CharInfor", "button_character"},
    {DialogEnum::DialogId::Boost, "Boost", "boost_damage"},
};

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
    const float height = top + kHalfHeight;
    engine::Image& panel = UIBuild::MakeImage("Panel", root.transform(), {0, top - height / 2},
                                              {2 * kHalfWidth - 0.3f, height - 0.15f},
                                              ArtLibrary::WhiteSprite(), kFrameColor);
    panel.raycastTarget = true;
    UIBuild::MakeImage("Icon", root.transform(), {-kHalfWidth + 0.75f, top - 0.7f}, {0.9f, 0.9f},
                       ArtLibrary::GetSprite(frame.icon))
        .preserveAspect = true;

    auto& dialog = holder.AddComponent<DialogBase>();
    dialog.dialog_id = frame.id;
    dialog.transform_ui = &root;
    UIBuild::MakeButton(std::string("InteractClose") + frame.name, root.transform(),
                        {kHalfWidth - 0.7f, top - 0.7f}, {0.9f, 0.9f},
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
