// The base dialog: registration at creation, and its root shown while open.

#include "game/kit/dialogs/dialog_base.h"

#include "game/sound/sound_manager.h"

// `dialog_id` must be set before this runs and stay unchanged until OnDestroy, which unregisters
// under the same value.
void DialogBase::Awake() {
    Register();
    Init();
}

void DialogBase::OnDestroy() {
    UnRegister();
}

void DialogBase::Register() {
    DialogExtension::RegisterDialog(dialog_id, this);
}

void DialogBase::UnRegister() {
    DialogExtension::UnRegisterDialog(dialog_id);
}

void DialogBase::Init() {
    id = gameObject().GetInstanceID();
}

void DialogBase::Enable() {
    // A dialog without a visible root still changes its open state.
    if (transform_ui) transform_ui->SetActive(true);
    is_enabled = true;
}

void DialogBase::Disable() {
    if (transform_ui) transform_ui->SetActive(false);
    is_enabled = false;
}

// Goes through the manager instead of calling Disable directly, so that `Dialog::IsEnabled` is
// updated too.
void DialogBase::InteractClose() {
    DialogExtension::DisableDialog(dialog_id);
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}
