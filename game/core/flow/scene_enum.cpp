// Scene names by id.
#include "game/core/flow/scene_enum.h"

// The number that opens a name is not the id's value: Scene_Dev is 0, yet its name starts with 3.
std::string_view SceneEnum::GetKey(SceneId id) {
    switch (id) {
        case SceneId::Scene_Dev:
            return "3.Scene-Dev";
        case SceneId::Scene_Init:
            return "1.Scene-Init";
        case SceneId::Scene_Loading:
            return "2.Scene-Loading";
        case SceneId::Scene_Empty:
            return "4.Scene-Empty";
    }
    return {};
}
