// The battle's dump member: the level, the kill quota, the flags of the loop, the boss notice (the
// boss is ready to be called) and the enemy in the fight.
#pragma once

#include "engine/json/document.h"

// Null outside the battle.
engine::json::Document DescribeBattle();
