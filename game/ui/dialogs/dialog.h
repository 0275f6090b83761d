// The dialog manager: one full panel open at a time over the main screen, and the static
// entry point the rest of the game opens and closes dialogs through.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "game/framework/singleton.h"

struct DialogEnum {
    enum class DialogId : int32_t {
        None = 0,
        Shop = 1,
        Gears = 2,
        Skills = 3,
        Setting = 4,
        CharInfor = 5,
        Boost = 6,
    };
};

// What the manager needs of a dialog.
class DialogInterface {
  public:
    virtual ~DialogInterface() = default;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual int32_t GetId() const = 0;
    virtual bool IsEnabled() const = 0;
};

class Dialog : public Singleton<Dialog> {
  public:
    // A dialog is open; read by the inventory's touch handling and the tutorial.
    static inline bool IsEnabled = false;
    static void ResetIsEnabled() { IsEnabled = false; }

    // The dialog opened last; kept after it closes, dropped when it unregisters.
    DialogInterface* dialog_base = nullptr;
    std::unordered_map<int32_t, DialogInterface*> dialogs;

    // Two dialogs must not share an identifier: the second is refused (false).
    bool RegisterDialog(DialogEnum::DialogId id, DialogInterface* dialog);
    void UnRegisterDialog(DialogEnum::DialogId id);
    void EnableDialog(DialogEnum::DialogId id);
    void DisableDialog(DialogEnum::DialogId id);
    void DisableLastDialog();
    bool IsDialogEnabled(DialogEnum::DialogId id) const;
    bool IsDialogEnabled() const { return IsEnabled; }

  protected:
    void OnDestroy() override;

  private:
    DialogInterface* Find(DialogEnum::DialogId id) const;
};

struct DialogExtension {
    // These two may find the manager among the scene's objects; the rest use the registered one.
    static void RegisterDialog(DialogEnum::DialogId id, DialogInterface* dialog);
    static void UnRegisterDialog(DialogEnum::DialogId id);
    static void EnableDialog(DialogEnum::DialogId id);
    static void DisableDialog(DialogEnum::DialogId id);
    static void RefreshDialog();
    static bool IsDialogEnabled(DialogEnum::DialogId id);
    static bool IsDialogEnabled();
    // The toggle of every dialog button: closes its dialog when open, else opens it (closing
    // any other), then plays the button sound.
    static void ToggleDialog(DialogEnum::DialogId id);
};
