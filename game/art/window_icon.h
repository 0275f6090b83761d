// The game's picture on the desktop (the window's icon and the installed icons): the hero's
// portrait of the equipment panel, enlarged by whole pixels so it stays crisp.
#pragma once

#include "engine/render/bitmap.h"

// Empty when the art is not loaded.
engine::Bitmap WindowIcon();

// A square of `side` pixels, the portrait enlarged as far as whole pixels fit and centred on
// a clear ground, as icon themes want it. Empty when the art is not loaded or the portrait
// is larger than the square.
engine::Bitmap DesktopIcon(int side);
