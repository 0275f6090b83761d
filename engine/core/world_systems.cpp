// The engine's frame systems, in the order they run within each phase of the frame.
#include "engine/core/world.h"
// [includes]

namespace engine {

void AddEngineSystems(World& world) {
    // [input] latched first, so everything in the frame sees the same pointer
    // [ui-events] the event system routes the latched pointer to the UI
    // [physics]
    // [tweens]
    // [animation]
    // [assets]
    // [audio]
    // [preferences]
    (void)world;
}

}  // namespace engine
