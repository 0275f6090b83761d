/*
 * Checks Coin before Diamond and reports the first negative one only; a balance of zero passes.
 */
#include "game/core/save/save_check.h"

#include "game/core/save/user_data.h"

std::string CheckBalances(const UserData& data) {
    if (data.Coin < 0) return "Coin is " + std::to_string(data.Coin);
    if (data.Diamond < 0) return "Diamond is " + std::to_string(data.Diamond);
    return {};
}
