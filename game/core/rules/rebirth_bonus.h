// The rebirth's lasting bonus: a share added to the coins the hero earns and the damage he
// deals, grown by every rebirth with the level it was taken at. The battle reads it; the rebirth
// dialog (game/ui/rebirth) offers and takes it.
#pragma once

#include <cstdint>

struct GameConfig;
struct UserData;

namespace RebirthBonus {

// The share every rebirth so far added (0.5: half as much again).
float Share(const UserData& progress);
// Offered once the hero has reached the configured level.
bool IsOffered(const UserData& progress, const GameConfig& config);
// What one taken at `level` adds to the share.
float GainAt(int32_t level, const GameConfig& config);

}  // namespace RebirthBonus
