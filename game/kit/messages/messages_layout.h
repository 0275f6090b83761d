// The message overlay: the short message, the boss warning and the item information panel,
// each a hidden layer that pops its panel when shown.
#pragma once

#include "engine/core/game_object.h"

class UIMessage;

UIMessage& BuildMessages(engine::Transform& canvas);
