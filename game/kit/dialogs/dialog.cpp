// The dialog manager and its static entry point.

#include "game/kit/dialogs/dialog.h"

#include "game/core/state/game_state.h"
#include "game/kit/dialogs/dialog_base.h"
#include "game/kit/dialogs/screen_hold.h"
#include "game/sound/sound_manager.h"

// A reference into the game state, not a copy, so a write through either name is seen at once by
// readers of the other.
bool& Dialog::IsEnabled = game_state.is_dialog_enabled;

bool Dialog::RegisterDialog(DialogEnum::DialogId id, DialogBase* dialog) {
    if (!dialog) return false;
    // `emplace` leaves an existing entry as it is, so an identifier becomes free again only
    // through UnRegisterDialog or when OnDestroy clears the map.
    return dialogs.emplace(static_cast<int32_t>(id), dialog).second;
}

void Dialog::UnRegisterDialog(DialogEnum::DialogId id) {
    auto it = dialogs.find(static_cast<int32_t>(id));
    if (it == dialogs.end()) return;
    // Compared before the erase, which would invalidate `it`.
    if (dialog_base == it->second) dialog_base = nullptr;
    dialogs.erase(it);
}

// The previous dialog closes before the new one is looked up, so an unknown identifier still
// leaves the last dialog closed. Asking for the dialog that is already open closes it and opens it
// again.
void Dialog::EnableDialog(DialogEnum::DialogId id) {
    Follow(false);
    DisableLastDialog();
    DialogBase* dialog = Find(id);
    if (!dialog) return;
    // Set before Enable, so a RefreshDialog call made while the dialog opens closes this one and
    // not the one before it.
    dialog_base = dialog;
    dialog->Enable();
    // A dialog may close itself while opening (the character dialog without a hero): the flag
    // follows what is open.
    Follow(dialog->IsEnabled());
}

void Dialog::DisableDialog(DialogEnum::DialogId id) {
    if (DialogBase* dialog = Find(id)) dialog->Disable();
    Follow(false);
}

void Dialog::DisableLastDialog() {
    if (dialog_base) dialog_base->Disable();
    Follow(false);
}

bool Dialog::IsDialogEnabled(DialogEnum::DialogId id) const {
    const DialogBase* dialog = Find(id);
    return dialog && dialog->IsEnabled();
}

// Passing false does not always clear the flag: while a ScreenHold is held, Follow(false) still
// leaves it true.
void Dialog::Follow(bool dialog_open) {
    IsEnabled = dialog_open || ScreenHold::IsAnyHeld();
}

// Asks the dialogs and not the flag, because ScreenHold works the flag out from this answer and
// would otherwise read back its own hold.
bool Dialog::IsAnyDialogOpen() const {
    for (const auto& [id, dialog] : dialogs)
        if (dialog && dialog->IsEnabled()) return true;
    return false;
}

// Only the manager in use may reset the flag; a second one being destroyed leaves it alone.
void Dialog::OnDestroy() {
    // Nothing stays open once the manager is gone.
    if (Instance.get() == this) Follow(false);
    dialogs.clear();
    dialog_base = nullptr;
    Singleton<Dialog>::OnDestroy();
}

DialogBase* Dialog::Find(DialogEnum::DialogId id) const {
    auto it = dialogs.find(static_cast<int32_t>(id));
    return it == dialogs.end() ? nullptr : it->second.get();
}

void DialogExtension::RegisterDialog(DialogEnum::DialogId id, DialogBase* dialog) {
    if (Dialog* manager = Dialog::InstanceAwake()) manager->RegisterDialog(id, dialog);
}

void DialogExtension::UnRegisterDialog(DialogEnum::DialogId id) {
    if (Dialog* manager = Dialog::InstanceAwake()) manager->UnRegisterDialog(id);
}

void DialogExtension::EnableDialog(DialogEnum::DialogId id) {
    if (Dialog::Instance) Dialog::Instance->EnableDialog(id);
}

void DialogExtension::DisableDialog(DialogEnum::DialogId id) {
    if (Dialog::Instance) Dialog::Instance->DisableDialog(id);
}

// Closes the dialog opened last and reopens nothing.
void DialogExtension::RefreshDialog() {
    if (Dialog::Instance) Dialog::Instance->DisableLastDialog();
}

bool DialogExtension::IsDialogEnabled(DialogEnum::DialogId id) {
    return Dialog::Instance && Dialog::Instance->IsDialogEnabled(id);
}

// Reads the shared flag, so it is also true when a ScreenHold is held and no dialog is open.
bool DialogExtension::IsDialogEnabled() {
    return Dialog::Instance && Dialog::IsEnabled;
}

bool DialogExtension::IsAnyDialogOpen() {
    return Dialog::Instance && Dialog::Instance->IsAnyDialogOpen();
}

void DialogExtension::ToggleDialog(DialogEnum::DialogId id) {
    if (IsDialogEnabled(id))
        DisableDialog(id);
    else
        EnableDialog(id);
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}
