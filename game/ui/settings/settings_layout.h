// The settings dialog's frame content: the sound row and the music row (a switch with its off
// mark, a name and a volume slider), the two social buttons, the reset of the ad question and
// the version.
#pragma once

#include "engine/core/game_object.h"

class DialogBase;

DialogBase& BuildSettingsDialog(engine::GameObject& holder, engine::Transform& panel);
