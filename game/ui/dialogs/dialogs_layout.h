// The dialog manager and the dialog frames, all closed. A frame covers only the inventory region
// between the equipment panel and the bottom bar, so both bars and the counters stay in reach
// while it is open.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"

class Dialog;

// The panel a dialog's contents fill: an empty rect under the frame's head (icon and close
// button), centred on its own origin.
inline constexpr engine::Vector2 kDialogPanelSize{8.5f, 5.3f};

Dialog& BuildDialogs(engine::Transform& canvas);
