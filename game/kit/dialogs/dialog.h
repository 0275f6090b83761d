// The dialog manager: one full panel open at a time over the main screen, and the static
// entry point the rest of the game opens and closes dialogs through.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/object.h"
#include "game/framework/singleton.h"

class DialogBase;

struct DialogEnum {
    enum class DialogId : int32_t {
        None = 0,
        Shop = 1,
        Gears = 2,
        Skills = 3,
        Setting = 4,
        CharInfor = 5,
        Boost = 6,
        Rebirth = 7,
    };
};

class Dialog : public Singleton<Dialog> {
  public:
    // A dialog is open, or a layer over the whole screen holds it as one (ScreenHold); in the
    // game state, read by the inventory's touch handling and the tutorial.
    static bool& IsEnabled;

    // The dialog opened last; kept after it closes, dropped when it unregisters. Both hold
    // dialogs weakly: one destroyed without unregistering reads as absent.
    engine::Ref<DialogBase> dialog_base;
    std::unordered_map<int32_t, engine::Ref<DialogBase>> dialogs;

    // Two dialogs must not share an identifier: the second is refused (false).
    bool RegisterDialog(DialogEnum::DialogId id, DialogBase* dialog);
    void UnRegisterDialog(DialogEnum::DialogId id);
    void EnableDialog(DialogEnum::DialogId id);
    void DisableDialog(DialogEnum::DialogId id);
    void DisableLastDialog();
    bool IsDialogEnabled(DialogEnum::DialogId id) const;
    bool IsDialogEnabled() const { return IsEnabled; }
    // Whether a registered dialog is open now, as the dialogs themselves say.
    bool IsAnyDialogOpen() const;
    // The live dialog registered under `id`, or null.
    DialogBase* Find(DialogEnum::DialogId id) const;

  protected:
    void OnDestroy() override;

  private:
    // The flag: a dialog is open, or a layer over the screen holds it (ScreenHold).
    static void Follow(bool dialog_open);
};

struct DialogExtension {
    // These two may find the manager among the scene's objects; the rest use the registered one.
    static void RegisterDialog(DialogEnum::DialogId id, DialogBase* dialog);
    static void UnRegisterDialog(DialogEnum::DialogId id);
    static void EnableDialog(DialogEnum::DialogId id);
    static void DisableDialog(DialogEnum::DialogId id);
    static void RefreshDialog();
    static bool IsDialogEnabled(DialogEnum::DialogId id);
    static bool IsDialogEnabled();
    static bool IsAnyDialogOpen();
    // The toggle of every dialog button: closes its dialog when open, else opens it (closing
    // any other), then plays the button sound.
    static void ToggleDialog(DialogEnum::DialogId id);
};
