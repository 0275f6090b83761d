// Nodes by level and place, read from the live inventory and the equipment panel.

#include "game/items/inventory/inventory_describe.h"

#include <string>
#include <vector>

#include "game/core/data/tab_inventory_id.h"
#include "game/core/save/user_data.h"
#include "game/items/equipment/ui_mid.h"
#include "game/items/inventory/inode.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_touch.h"

namespace {

engine::json::Document Point(engine::Vector3 p) {
    return {{"x", p.x}, {"y", p.y}};
}

// The level number drawn on the node; boxes have none.
engine::json::Document Label(const INode& node) {
    // A node without a label gives a JSON null, which keeps it apart from a label whose text is
    // empty.
    const engine::WorldText* label = node.level_label.get();
    return label ? engine::json::Document(label->text) : engine::json::Document(nullptr);
}

engine::json::Document Nodes(const std::vector<engine::Ref<INode>>* nodes) {
    engine::json::Document out = engine::json::Document::array();
    // No list gives an empty array, not null, so a reader can loop over it without a test.
    if (!nodes) return out;
    // Entries whose node is gone are skipped, so the array can be shorter than the list. A hidden
    // node is still written, since its active state is not looked at.
    for (const engine::Ref<INode>& node : *nodes)
        if (node)
            out.push_back({{"level", node->GetLevel()},
                           {"x", node->position.x},
                           {"y", node->position.y},
                           {"label", Label(*node)}});
    return out;
}

// Null when there is no equipment panel to ask; the "level" member alone is null when the marks
// show no level.
engine::json::Document Marks(const SlotMarks* marks) {
    if (!marks) return nullptr;
    const std::string* level = marks->ShownLevel();
    return {{"outline", marks->IsOutlineShown()},
            {"highlight", marks->IsHighlighted()},
            {"level", level ? engine::json::Document(*level) : engine::json::Document(nullptr)}};
}

}  // namespace

// Reads the state without changing it. Nodes come from the inventory's lists and equipped levels
// from the save, while slots, marks and the delete icon come from the equipment panel, which is
// reached through InventoryTouch.
engine::json::Document DescribeInventory() {
    const Inventory* inventory = Inventory::Instance.get();
    if (!inventory) return nullptr;
    engine::json::Document out;
    out["tab"] = TabName(inventory->GetTabId());
    engine::json::Document tabs, equipped, slots, marks;
    const InventoryTouch* touch = InventoryTouch::Instance.get();
    // Without a touch component there is no panel either: the tabs and equipped levels are still
    // written, and the members that need the panel stay empty.
    const UIMid* mid = touch ? touch->ui_mid.get() : nullptr;
    for (TabInventoryId id : kInventoryTabs) {
        tabs[TabName(id)] = {{"items", Nodes(inventory->GetItemList(id))},
                             {"boxes", Nodes(inventory->GetBoxList(id))},
                             {"count", Inventory::GetCount(id)},
                             {"capacity", Inventory::GetCapacity(id)}};
        equipped[TabName(id)] = UserData::Instance.GetEquippedLevel(id);
        slots[TabName(id)] = mid ? Point(mid->GetBagPosition(id)) : engine::json::Document();
        marks[TabName(id)] = Marks(mid ? mid->Marks(id) : nullptr);
    }
    out["tabs"] = tabs;
    out["equipped"] = equipped;
    out["slots"] = slots;
    out["slot_marks"] = marks;
    out["delete"] = mid ? Point(mid->GetDeletePosition()) : engine::json::Document();
    // Both the hold flag and a live node are needed; with either missing, "holding" is written as
    // a document with nothing in it.
    const INode* held = touch && touch->is_hold_item ? touch->node_hold.get() : nullptr;
    engine::json::Document holding;
    if (held) {
        // Where it is drawn: a held node follows the pointer, away from its resting place.
        const engine::Vector3 drawn = held->GetRendererPosition();
        holding = {{"level", held->GetLevel()},
                   {"x", drawn.x},
                   {"y", drawn.y},
                   {"from_bag", touch->is_from_bags},
                   {"label", Label(*held)}};
    }
    out["holding"] = holding;
    return out;
}
