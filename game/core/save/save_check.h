// What must hold of the progress at every moment of play (`run --check-invariants`).
#pragma once

#include <string>

struct UserData;

// Empty when the balances are not negative, else which one is and its value.
std::string CheckBalances(const UserData& data);
