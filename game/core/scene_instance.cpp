// Hands the scene over to the next one when it starts.
#include "game/core/scene_instance.h"

#include "game/core/loading_manager.h"

void SceneInstance::Start() {
    LoadingManagerExtension::ExecuteLoading(SceneId);
}
