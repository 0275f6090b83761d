// The bottom bar: the craft button between the shop, gears, skills and boost buttons.
#pragma once

#include "engine/core/game_object.h"

class UIBottom;

UIBottom& BuildBottomBar(engine::Transform& canvas);
