// The dialog manager and the dialog frames, all closed. A frame covers only the inventory region
// between the equipment panel and the bottom bar, so both bars and the counters stay in reach
// while it is open.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/ui/dialogs/dialog.h"
#include "game/ui/dialogs/dialog_base.h"

// The panel a dialog's contents fill: an empty rect under the frame's head (icon and close
// button), centred on its own origin.
inline constexpr engine::Vector2 kDialogPanelSize{8.5f, 5.3f};

// The manager, and a plain frame for every dialog that has no contents of its own yet.
Dialog& BuildDialogs(engine::Transform& canvas);

template <class T>
struct DialogFrame {
    T& dialog;
    engine::Transform& panel;
};

// The holder of dialog `id`, in the inventory region; it carries the dialog's behaviour.
engine::GameObject& MakeDialogHolder(engine::Transform& canvas, DialogEnum::DialogId id);
// The closed frame of `dialog` on its holder: the dimming backdrop that takes the presses in the
// region, the frame, its head and the close button. Gives the panel.
engine::Transform& MakeDialogFrame(DialogBase& dialog, DialogEnum::DialogId id);

// A dialog whose behaviour is `T`, a DialogBase, with its closed frame.
template <class T>
DialogFrame<T> BuildDialogFrame(engine::Transform& canvas, DialogEnum::DialogId id) {
    T& dialog = MakeDialogHolder(canvas, id).AddComponent<T>();
    return {dialog, MakeDialogFrame(dialog, id)};
}
