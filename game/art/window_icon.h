// The game's picture on the desktop (the window's icon): the hero's portrait of the equipment
// panel, enlarged by whole pixels so it stays crisp.
#pragma once

#include "engine/render/bitmap.h"

// Empty when the art is not loaded.
engine::Bitmap WindowIcon();
