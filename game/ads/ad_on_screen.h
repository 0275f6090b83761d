// The full-screen advertisement on screen now, whichever service shows it.
#pragma once

#include <optional>

#include "game/ads/ads_state.h"

// None while none shows, and always with advertisements off.
std::optional<AdsState::Kind> AdOnScreen();
