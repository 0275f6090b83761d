// The engine's frame systems, in the order they run within each phase of the frame.
#include "engine/core/world.h"
// [includes]
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences_system.h"

namespace engine {

void AddEngineSystems(World& world) {
    // [input] latched first, so everything in the frame sees the same pointer
    // [ui-events] the event system routes the latched pointer to the UI
    // [physics]
    // [tweens]
    // [animation]
    // [assets]
    // [audio]
    // preferences last: written once the frame's changes are all in
    const auto& data_dir = world.options().data_dir;
    DataFolder::Set(data_dir.empty() ? DataFolder::Default() : data_dir);
    world.AddSystem(std::make_unique<PreferencesSystem>(DataFolder::Get()));
}

}  // namespace engine
