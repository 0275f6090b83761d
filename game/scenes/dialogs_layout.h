// The dialog manager and the dialog frames, all closed. A frame covers only the inventory region
// between the equipment panel and the bottom bar, so both bars and the counters stay in reach
// while it is open.
#pragma once

#include "engine/core/game_object.h"

class Dialog;

Dialog& BuildDialogs(engine::Transform& canvas);
