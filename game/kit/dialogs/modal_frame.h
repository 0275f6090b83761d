// A panel over the whole screen: a dim backdrop that takes every press, so nothing under it
// answers until the panel is done, and a framed plate in the middle for its contents.
#pragma once

#include "engine/core/math.h"

namespace engine {
class Transform;
}

// Builds the backdrop, the frame's edge and its face under `root`, centred on it.
void MakeModalFrame(engine::Transform& root, engine::Vector2 frame_size);
