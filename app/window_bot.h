// `play --bot`: a player bot plays the game in the window for a designer to watch, frame by
// frame at the window's own pace, until the window is closed.
#pragma once

#include <cstdint>
#include <string>

#include "app/ads_option.h"
#include "engine/backend/sdl/sdl_app.h"

namespace app {

// 0 when the window was closed; 1 when the policy is unknown.
int PlayWithBot(engine::SdlApp& window, const InstalledAds& ads, const std::string& policy,
                uint32_t seed);

}  // namespace app
