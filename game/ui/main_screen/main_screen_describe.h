// The main screen's dump member: the numbers the counters show, the level label and the short
// message on screen; and the running boosts' icons.
#pragma once

#include "engine/json/document.h"

engine::json::Document DescribeMainScreen();

// The names of the boosts whose icon the play overlay shows, in the order they appeared; null
// outside the battle.
engine::json::Document DescribeBoostIcons();
// The rect the running boosts' icons cover together, or null when none runs.
engine::json::Document DescribeBoostRow();
