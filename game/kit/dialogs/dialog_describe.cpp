// The first open dialog of the manager, by name.

#include "game/kit/dialogs/dialog_describe.h"

#include "game/kit/dialogs/dialog_base.h"

namespace {

const char* DialogName(int32_t id) {
    switch (static_cast<DialogEnum::DialogId>(id)) {
        case DialogEnum::DialogId::Shop:
            return "Shop";
        case DialogEnum::DialogId::Gears:
            return "Gears";
        case DialogEnum::DialogId::Skills:
            return "Skills";
        case DialogEnum::DialogId::Setting:
            return "Setting";
        case DialogEnum::DialogId::CharInfor:
            return "CharInfor";
        case DialogEnum::DialogId::Boost:
            return "Boost";
        case DialogEnum::DialogId::Rebirth:
            return "Rebirth";
        // Takes `None` and any number outside the enumeration.
        default:
            return "None";
    }
}

}  // namespace

engine::json::Document DescribeDialog() {
    const Dialog* manager = Dialog::Instance.get();
    // The flag may also be set by a ScreenHold alone; the loop then finds no open dialog and the
    // answer is still null.
    if (!manager || !Dialog::IsEnabled) return nullptr;
    // The map has no fixed order, which does not matter while one dialog is open at a time.
    // Entries whose dialog was destroyed read as null and are skipped.
    for (const auto& [id, dialog] : manager->dialogs)
        if (dialog && dialog->IsEnabled()) return DialogName(id);
    return nullptr;
}
