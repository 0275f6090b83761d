/*
 * Puts the stored preferences next to the marks on the dialog, so a reader can check that the two
 * agree: a mark should be shown exactly when its stored switch is false.
 */
#include "game/ui/settings/settings_describe.h"

#include "game/core/state/contains.h"
#include "game/kit/dialogs/dialog.h"
#include "game/ui/settings/settings.h"

namespace {

// The member pointer picks the mark, so one function serves the three rows. It reads activeSelf,
// which does not depend on the parents, so the answer also holds while the dialog is closed. A
// dialog whose mark is not set gives false, not null.
engine::json::Document MarkShown(const Settings* dialog,
                                 engine::Ref<engine::GameObject> Settings::*mark) {
    if (!dialog) return nullptr;
    const engine::GameObject* object = (dialog->*mark).get();
    return object && object->activeSelf();
}

}  // namespace

engine::json::Document DescribeSettings() {
    const Dialog* manager = Dialog::Instance.get();
    const Settings* dialog =
        manager ? dynamic_cast<const Settings*>(manager->Find(DialogEnum::DialogId::Setting))
                : nullptr;
    return {
        {"IsSoundOn", Contains::IsSoundOn()},
        {"IsMusicOn", Contains::IsMusicOn()},
        {"SoundMount", Contains::SoundMount()},
        {"MusicMount", Contains::MusicMount()},
        {"sound_mark", MarkShown(dialog, &Settings::transform_check_sound)},
        {"music_mark", MarkShown(dialog, &Settings::transform_check_music)},
        {"auto_boss", Contains::IsAutoBossOn()},
        {"auto_boss_mark", MarkShown(dialog, &Settings::transform_check_auto_boss)},
    };
}
