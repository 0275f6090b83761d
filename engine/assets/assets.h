// Loads that finish on a later frame, as a streamed asset would, and the unloading of cached
// assets that nothing uses any more.
#pragma once

#include <cstddef>
#include <functional>

#include "engine/assets/templates.h"

namespace engine {

class Assets {
  public:
    // Calls back on a later frame, in the frame's animation phase, with the new object. An
    // invalid reference, a failed load or a parent destroyed in the meantime never calls back;
    // the first two log one line naming the key.
    static void InstantiateAsync(const AssetReference& reference, Transform* parent,
                                 std::function<void(GameObject*)> callback);

    // Frames a load takes (at least one), and a switch that makes every load fail; for tests.
    static inline int latency_frames = 1;
    static inline bool fail_all = false;
};

// Modules that cache assets (textures, clips) add a hook that drops what nothing uses; the
// engine calls them all without knowing the modules.
class Resources {
  public:
    static void UnloadUnusedAssets();
    static int AddUnloadHook(std::function<void()> hook);
    static void RemoveUnloadHook(int id);
    // How many times UnloadUnusedAssets ran in this process.
    static size_t unload_count();
};

}  // namespace engine
