// Pieces every scene builder needs: the camera.
#pragma once

#include "engine/core/game_object.h"

// The portrait camera at the origin, orthographic size 8 (more on a tall screen), tagged as the
// main camera.
engine::GameObject& BuildCamera();
