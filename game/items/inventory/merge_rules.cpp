/*
 * Finds equal levels below the maximum, either to answer whether one merge exists or to list all
 * of them in order. Both functions work on plain numbers and leave the caller's list unchanged.
 */
#include "game/items/inventory/merge_rules.h"

#include <algorithm>

namespace MergeRules {

bool AnyMerge(const std::vector<int32_t>& levels, int32_t worn, int32_t max_level) {
    for (size_t i = 0; i < levels.size(); ++i) {
        if (!CanRise(levels[i], max_level)) continue;
        if (levels[i] == worn) return true;
        // Looking ahead is enough: earlier entries were already compared with this one.
        for (size_t j = i + 1; j < levels.size(); ++j)
            if (levels[j] == levels[i]) return true;
    }
    return false;
}

std::vector<Step> PlanMergeAll(const std::vector<int32_t>& levels, int32_t max_level) {
    std::vector<Step> steps;
    std::vector<int32_t> now = levels;  // 0 once merged away
    // If nothing can rise this stays at max_level and the loop below never runs.
    int32_t lowest = max_level;
    for (int32_t level : now)
        if (CanRise(level, max_level)) lowest = std::min(lowest, level);
    std::vector<size_t> at_level;
    // Going upward lets risen items pair again: {1, 1, 2} with maximum 5 gives steps {0, 1, 2} and
    // {0, 2, 3}.
    for (int32_t level = lowest; CanRise(level, max_level); ++level) {
        at_level.clear();
        for (size_t i = 0; i < now.size(); ++i)
            if (now[i] == level) at_level.push_back(i);
        for (size_t k = 0; k + 1 < at_level.size(); k += 2) {
            const size_t kept = at_level[k], gone = at_level[k + 1];
            now[kept] = level + 1;
            now[gone] = 0;
            steps.push_back({kept, gone, level + 1});
        }
    }
    return steps;
}

}  // namespace MergeRules
