/*
 * Compares the live nodes of each tab with the levels in the save and reports the first mismatch
 * as text. CheckInventory walks the tabs and stops at the first non-empty answer from CheckTab,
 * which tests the tab's count, then its items, then its boxes. Both sides are reduced to sorted
 * lists of levels, so neither order nor place matters. CheckInventory does not test for rest
 * itself, so a caller asks IsInventoryAtRest first.
 */
#include "game/items/inventory/inventory_check.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "game/core/data/tab_inventory_id.h"
#include "game/core/save/user_data.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_touch.h"

namespace {

std::string Levels(const std::vector<int32_t>& levels) {
    std::string text = "[";
    // The comma goes in once the text is longer than the opening bracket: {1, 3} gives "[1,3]", an
    // empty list "[]".
    for (int32_t level : levels) text += (text.size() > 1 ? "," : "") + std::to_string(level);
    return text + "]";
}

// The saved levels a tab shows as nodes, as the start builds them; sorted.
std::vector<int32_t> Shown(const std::vector<int32_t>& saved, TabInventoryId id) {
    std::vector<int32_t> shown;
    for (int32_t level : saved)
        if (Inventory::IsLevelOfKind(level, id)) shown.push_back(level);
    std::sort(shown.begin(), shown.end());
    return shown;
}

// The levels of a node list, sorted; an entry whose node is gone or hidden reads as 0.
std::vector<int32_t> NodeLevels(const std::vector<engine::Ref<INode>>& nodes) {
    std::vector<int32_t> levels;
    // No showable saved level is 0, so a lost or hidden node is sure to fail the comparison: saved
    // {2, 5} against {0, 5}.
    for (const engine::Ref<INode>& node : nodes)
        levels.push_back(node && node->gameObject().activeSelf() ? node->GetLevel() : 0);
    std::sort(levels.begin(), levels.end());
    return levels;
}

std::string CheckTab(const Inventory& inventory, TabInventoryId id) {
    const std::string tab = TabName(id);
    // Both lists are dereferenced unchecked, so `id` must be a real tab; `None` has no lists.
    const auto& items = *inventory.GetItemList(id);
    const auto& boxes = *inventory.GetBoxList(id);
    const int32_t nodes = static_cast<int32_t>(items.size() + boxes.size());
    if (Inventory::GetCount(id) != nodes) {
        return tab + ": the count says " + std::to_string(Inventory::GetCount(id)) + ", " +
               std::to_string(nodes) + " nodes";
    }
    const std::vector<int32_t> saved_items =
        Shown(*UserData::Instance.GetEquipmentArrayLevel(id), id);
    const std::vector<int32_t> saved_boxes = Shown(*UserData::Instance.GetBoxArrayLevel(id), id);
    // Past the bound of nodes a tab builds, the rest stays in the save without a node.
    if (saved_items.size() + saved_boxes.size() > Inventory::kMaxNodesPerTab) return {};
    // Equal levels count separately: two saved 3s need two nodes of level 3.
    if (const auto levels = NodeLevels(items); levels != saved_items)
        return tab + ": item nodes " + Levels(levels) + ", saved " + Levels(saved_items);
    if (const auto levels = NodeLevels(boxes); levels != saved_boxes)
        return tab + ": box nodes " + Levels(levels) + ", saved " + Levels(saved_boxes);
    return {};
}

}  // namespace

bool IsInventoryAtRest() {
    const InventoryTouch* touch = InventoryTouch::Instance.get();
    return !touch ||
           (touch->is_ready && !touch->node_hold && !touch->target_node && !touch->is_touch_begin);
}

std::string CheckInventory() {
    const Inventory* inventory = Inventory::Instance.get();
    if (!inventory) return {};
    for (TabInventoryId id : kInventoryTabs) {
        if (std::string problem = CheckTab(*inventory, id); !problem.empty()) return problem;
    }
    return {};
}
