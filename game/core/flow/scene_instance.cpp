// Hands the scene over to the next one when it starts.
#include "game/core/flow/scene_instance.h"

#include "game/core/flow/loading_manager.h"

void SceneInstance::Start() {
    LoadingManagerExtension::ExecuteLoading(SceneId);
}
