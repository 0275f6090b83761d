// The engine's frame systems, in the order they run within each phase of the frame.
#include "engine/core/world.h"
// [includes]
#include "engine/animation/animation_system.h"
#include "engine/assets/assets_system.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences_system.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_event_system.h"

namespace engine {

void AddEngineSystems(World& world) {
    // input latched first, so everything in the frame sees the same pointer
    world.AddSystem(std::make_unique<InputSystem>());
    // the event system routes the latched pointer to the UI
    world.AddSystem(std::make_unique<UIEventSystem>());
    world.AddSystem(std::make_unique<PhysicsSystem>());
    world.AddSystem(std::make_unique<TweenSystem>());
    world.AddSystem(std::make_unique<AnimationSystem>());
    world.AddSystem(std::make_unique<AssetsSystem>());
    world.AddSystem(std::make_unique<AudioSystem>());
    // preferences last: written once the frame's changes are all in
    const auto& data_dir = world.options().data_dir;
    std::vector<std::string> data_files = world.options().data_files;
    data_files.emplace_back(PreferencesSystem::kFileName);
    DataFolder::Set(data_dir.empty() ? DataFolder::Default() : data_dir, std::move(data_files));
    world.AddSystem(std::make_unique<PreferencesSystem>(DataFolder::Get()));
}

}  // namespace engine
