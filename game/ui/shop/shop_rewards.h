// What the shop's packs share: the sale ribbon, and currency flying from a pack to its counter.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace ShopRewards {

// At most this many icons fly for one purchase, however large.
inline constexpr int32_t kMaxFlyingIcons = 15;

// Shown with its text, or hidden when the text is empty.
void ShowRibbon(const std::string& text, engine::GameObject* cover, engine::Text* label);

// Both answer false when there is no battle to fly them in.
bool FlyCoins(int32_t value, const engine::GameObject& from);
bool FlyGems(int32_t value, const engine::GameObject& from);

}  // namespace ShopRewards
