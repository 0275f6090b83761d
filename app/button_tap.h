// Where a test's tap goes: the centre of a button on the window, as the player would aim.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class SdlApp;
}  // namespace engine

namespace app {

// The window point of the centre of `target`'s button when a tap there reaches that button;
// nothing while it is no button, there is no camera, or something covers it.
std::optional<engine::Vector2> ButtonTapPoint(const engine::SdlApp& window,
                                              engine::GameObject& target);

}  // namespace app
