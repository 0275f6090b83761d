// The game's scenes and the names they are registered under.
#pragma once

#include <cstdint>
#include <string_view>

struct SceneEnum {
    enum class SceneId : int32_t {
        Scene_Dev = 0,
        Scene_Init = 1,
        Scene_Loading = 2,
        Scene_Empty = 3,
    };

    // The empty name for an id outside the table.
    static std::string_view GetKey(SceneId id);
};
