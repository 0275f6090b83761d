// The top bar: the coin and gem counters, each a button that opens the shop.
#pragma once

#include "engine/core/game_object.h"

class UITop;

UITop& BuildTopBar(engine::Transform& canvas);
