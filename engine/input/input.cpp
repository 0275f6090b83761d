// The static input API, read from and fed into the world's input system. Without a world,
// nothing is pressed and injected events are dropped.
#include "engine/input/input.h"

#include "engine/input/input_system.h"

namespace engine {
namespace {

// The getters read the state latched at the frame's start, while the Inject calls only queue for
// the next latch. A button other than 0 gives null, which the mouse getters turn into false.
const InputSystem::Button* Pointer(int button) {
    const InputSystem* system = InputSystem::Instance();
    return system && button == 0 ? &system->pointer() : nullptr;
}

// Null without a world or for a key never injected. Use the result at once: injecting a new key
// may reallocate the buttons it points into.
const InputSystem::Button* Key(std::string_view name) {
    const InputSystem* system = InputSystem::Instance();
    return system ? system->FindButton(name) : nullptr;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    const auto* b = Pointer(button);
    return b && b->down;
}

bool Input::GetMouseButton(int button) {
    const auto* b = Pointer(button);
    return b && b->held;
}

bool Input::GetMouseButtonUp(int button) {
    const auto* b = Pointer(button);
    return b && b->up;
}

Vector3 Input::mousePosition() {
    const InputSystem* system = InputSystem::Instance();
    return system ? Vector3(system->pointerPosition()) : Vector3{};
}

bool Input::GetKeyDown(std::string_view name) {
    const auto* b = Key(name);
    return b && b->down;
}

bool Input::GetKey(std::string_view name) {
    const auto* b = Key(name);
    return b && b->held;
}

bool Input::GetKeyUp(std::string_view name) {
    const auto* b = Key(name);
    return b && b->up;
}

// Down, up, down injected between two frames plays out over three frames.
void Input::InjectPointer(bool down, Vector2 screen_position) {
    if (InputSystem* system = InputSystem::Instance()) system->QueuePointer(down, screen_position);
}

// A move queued behind a press or release shows one frame after it, since that transition ends the
// pointer's latching for the frame.
void Input::InjectPointerMove(Vector2 screen_position) {
    if (InputSystem* system = InputSystem::Instance()) system->QueuePointerMove(screen_position);
}

void Input::InjectKey(std::string_view name, bool down) {
    if (InputSystem* system = InputSystem::Instance()) system->QueueKey(name, down);
}

// The view holds only until the next latch swaps the text.
std::string_view Input::inputString() {
    const InputSystem* system = InputSystem::Instance();
    return system ? std::string_view(system->text()) : std::string_view();
}

// Pieces join up: "a" then "b" reads as "ab".
void Input::InjectText(std::string_view text) {
    if (InputSystem* system = InputSystem::Instance()) system->QueueText(text);
}

}  // namespace engine
