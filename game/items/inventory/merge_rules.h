// The inventory's merge rules on levels alone: two items of one level make one of the next, never
// past the kind's highest level. Shared by the drop rules, the dead-end check and merge all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace MergeRules {

inline bool CanRise(int32_t level, int32_t max_level) {
    return level >= 1 && level < max_level;
}

// Whether anything in a tab can still merge: two of `levels` (its items and its boxes, each box
// opening into an item of its level), or one of them onto the worn item of level `worn`.
bool AnyMerge(const std::vector<int32_t>& levels, int32_t worn, int32_t max_level);

// One merge of merge all: `kept` rises to `level`, `gone` leaves; indices into the levels given.
struct Step {
    size_t kept = 0, gone = 0;
    int32_t level = 0;
};

// Every equal pair, lowest levels first, the risen items taking part at their new level: within
// a level, items pair in list order and the earlier of each pair is kept.
std::vector<Step> PlanMergeAll(const std::vector<int32_t>& levels, int32_t max_level);

}  // namespace MergeRules
