// The dialog manager and the frames of the shop, gears, skills, settings, character and boost
// dialogs, all closed.
#pragma once

#include "engine/core/game_object.h"

class Dialog;

Dialog& BuildDialogs(engine::Transform& canvas);
