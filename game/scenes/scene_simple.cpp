// "2.Scene-Loading" and "4.Scene-Empty": scenes with nothing but a camera, for loads that pass
// through a blank screen.

#include "engine/core/scene.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/scene_common.h"

void BuildSceneLoading(engine::Scene&) {
    BuildCamera();
}

void BuildSceneEmpty(engine::Scene&) {
    BuildCamera();
}
