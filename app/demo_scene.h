// A small stand-in scene for `play` and `run` until the game's own scenes exist: it shows each
// thing the backend draws. Not a shipped feature.
#pragma once

#include <functional>
#include <string>

namespace app {

inline constexpr const char* kDemoScene = "demo";

// Registers the scene; `on_click` runs when its button is clicked.
void RegisterDemoScene(std::function<void()> on_click);

}  // namespace app
