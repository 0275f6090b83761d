// The play overlay over the battle: level label, kill bar, boss button and the boost icons.
#pragma once

#include "engine/core/game_object.h"

class UIPlay;

UIPlay& BuildPlayOverlay(engine::Transform& canvas);
