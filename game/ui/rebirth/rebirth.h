// The rebirth itself: what it keeps of the player's progress and what it takes. Offered from the
// configured level on (RebirthBonus::IsOffered); the dialog that asks for it is RebirthDialog.
#pragma once

struct GameConfig;
struct UserData;

namespace Rebirth {

// Adds the bonus of the level reached and counts the rebirth, then starts the progress again
// from level 1: the kills, the coins, every item, box and worn item, the skills and the gear
// go. The gems, the hero, the tutorials done and the shop's hour of videos stay. Nothing is
// written: the caller saves.
void Take(UserData& progress, const GameConfig& config);

}  // namespace Rebirth
