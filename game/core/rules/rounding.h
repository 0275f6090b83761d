// The game's two ways of turning a real number into a whole one.
// Every conversion in the game goes through these, so a half and an overflow mean the same
// everywhere.
#pragma once

#include <cstdint>

// Nearest whole number; an exact half goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);

// Cuts towards zero (-2.7 -> -2); values beyond the 32-bit range stick to its ends, NaN gives 0.
int32_t CutToInt(double value);
