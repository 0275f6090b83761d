/*
 * Decides after a frame whether a check is due and reports the first problem found. Checks run in
 * a fixed order, each skipped once an earlier one has failed. An inventory in motion postpones
 * them all without moving the due time, which is how a stuck move is noticed.
 */
#include "app/invariant_watch.h"

#include <cmath>

#include "engine/platform/resident_memory.h"
#include "game/core/save/save_check.h"
#include "game/core/save/user_data.h"
#include "game/items/inventory/inventory_check.h"

namespace app {
namespace {

constexpr double kMinute = 60;
constexpr double kFirstHour = 3600;

std::string MiB(int64_t bytes) {
    return std::to_string(bytes / (1024 * 1024)) + " MiB";
}

}  // namespace

std::string InvariantWatch::AfterFrame(double game_seconds) {
    if (game_seconds < next_check_) return {};
    std::string problem;
    if (!IsInventoryAtRest()) {
        // A move lasts a fraction of a second: one that keeps every check off for a whole game
        // minute is stuck.
        if (game_seconds < next_check_ + kMinute) return {};
        problem = "an inventory move has been under way for a whole game minute";
    }
    // Aims at the next whole minute, so delays do not add up: a check due at 120 but made at 130
    // sets 180, not 190.
    next_check_ = (std::floor(game_seconds / kMinute) + 1) * kMinute;
    if (problem.empty()) problem = CheckBalances(UserData::Instance);
    if (problem.empty()) problem = CheckInventory();
    if (problem.empty() && game_seconds >= kFirstHour) {
        const int64_t now = engine::ResidentBytes();
        // -1 means no reading yet; the first check from 3600 seconds on sets the baseline.
        if (memory_after_first_hour_ < 0) memory_after_first_hour_ = now;
        if (now - memory_after_first_hour_ > kMemoryGrowthAllowed) {
            problem = "resident memory grew from " + MiB(memory_after_first_hour_) + " to " +
                      MiB(now) + " since the first hour";
        }
    }
    if (problem.empty()) return {};
    return "invariant broken at game second " + std::to_string(static_cast<int64_t>(game_seconds)) +
           ": " + problem;
}

}  // namespace app
