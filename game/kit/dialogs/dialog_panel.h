// The panel a dialog's contents fill: an empty rect under the frame's head (icon and close
// button), centred on its own origin. The frames and every dialog's contents are cut to it.
#pragma once

#include "engine/core/math.h"

inline constexpr engine::Vector2 kDialogPanelSize{8.5f, 5.3f};
// The head right above the panel, across its width: the icon, a title and the close button.
inline constexpr float kDialogHeadHeight = 1.0f;
