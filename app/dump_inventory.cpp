// The inventory's members of the state dump: what a scenario checks after crafting, opening,
// merging and equipping, read from the live components.

#include "app/dump_inventory.h"

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "game/core/save/user_data.h"
#include "game/items/crafting/ui_bottom.h"
#include "game/items/equipment/ui_mid.h"
#include "game/items/inventory/inode.h"
#include "game/items/inventory/inventory.h"
#include "game/ui/dialogs/dialog.h"
#include "game/ui/messages/ui_message.h"

namespace {

// The tabs the dump walks. Ordered JSON keeps insertion order, so this order is also that of the
// keys under `tabs`, `equipped` and `slots`.
constexpr TabInventoryId kTabs[] = {TabInventoryId::Weapons, TabInventoryId::Armor,
                                    TabInventoryId::Shield, TabInventoryId::Trinket};

// These strings become JSON keys as well as the value of `tab`, so changing one changes what a
// scenario has to look up.
const char* TabName(TabInventoryId id) {
    switch (id) {
        case TabInventoryId::Weapons:
            return "Weapons";
        case TabInventoryId::Armor:
            return "Armor";
        case TabInventoryId::Shield:
            return "Shield";
        case TabInventoryId::Trinket:
            return "Trinket";
        default:
            return "None";
    }
}

// Takes the integer key of the manager's dialog map. An id without a case gives "None", which
// tells an open but unlisted dialog from the null that DumpDialog returns when none is open.
const char* DialogName(int32_t id) {
    switch (static_cast<DialogEnum::DialogId>(id)) {
        case DialogEnum::DialogId::Shop:
            return "Shop";
        case DialogEnum::DialogId::Gears:
            return "Gears";
        case DialogEnum::DialogId::Skills:
            return "Skills";
        case DialogEnum::DialogId::Setting:
            return "Setting";
        case DialogEnum::DialogId::CharInfor:
            return "CharInfor";
        case DialogEnum::DialogId::Boost:
            return "Boost";
        default:
            return "None";
    }
}

// Leaves out z: the dump gives positions in the plane only.
nlohmann::ordered_json Point(engine::Vector3 p) {
    return {{"x", p.x}, {"y", p.y}};
}

// A null list gives an empty array, and null references are skipped, so an index in the output
// need not match the index in the list. Positions are the nodes' own, not where they are drawn.
nlohmann::ordered_json Nodes(const std::vector<engine::Ref<INode>>* nodes) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    if (!nodes) return out;
    for (const engine::Ref<INode>& node : *nodes)
        if (node)
            out.push_back(
                {{"level", node->GetLevel()}, {"x", node->position.x}, {"y", node->position.y}});
    return out;
}

}  // namespace

// Null as a whole when there is no inventory. With an inventory but no middle panel the keys all
// stay, and the positions that panel would give are null.
nlohmann::ordered_json DumpInventory() {
    const Inventory* inventory = Inventory::Instance.get();
    if (!inventory) return nullptr;
    nlohmann::ordered_json out;
    out["tab"] = TabName(inventory->GetTabId());
    nlohmann::ordered_json tabs, equipped, slots;
    const UIMid* mid = inventory->_UiMid.get();
    for (TabInventoryId id : kTabs) {
        tabs[TabName(id)] = {{"items", Nodes(inventory->GetItemList(id))},
                             {"boxes", Nodes(inventory->GetBoxList(id))},
                             {"count", Inventory::GetCount(id)},
                             {"capacity", Inventory::GetCapacity(id)}};
        equipped[TabName(id)] = UserData::Instance.GetEquippedLevel(id);
        // Without the panel each tab still gets its key, with a null value.
        slots[TabName(id)] = mid ? Point(mid->GetBagPosition(id)) : nlohmann::ordered_json();
    }
    out["tabs"] = tabs;
    out["equipped"] = equipped;
    out["slots"] = slots;
    out["delete"] = mid ? Point(mid->GetDeletePosition()) : nlohmann::ordered_json();
    // `nodeHold` counts only while `isHoldItem` is set, so a reference left from an earlier hold
    // is not reported.
    const INode* held = inventory->isHoldItem ? inventory->nodeHold.get() : nullptr;
    // Stays null, and is written as null, when nothing is held.
    nlohmann::ordered_json holding;
    if (held) {
        // Where it is drawn: a held node follows the pointer, away from its resting place.
        const engine::Vector3 drawn = held->GetRendererPosition();
        holding = {{"level", held->GetLevel()},
                   {"x", drawn.x},
                   {"y", drawn.y},
                   {"from_bag", inventory->isFromBags}};
    }
    out["holding"] = holding;
    return out;
}

// Looks the bar up on each call and gives null when the scene has none.
nlohmann::ordered_json DumpCraft() {
    const UIBottom* bar = engine::FindObjectOfType<UIBottom>();
    if (!bar) return nullptr;
    return {{"charges", bar->number_item_craft},
            {"max", bar->max_item_craft},
            {"time_left", bar->time_craft},
            {"cooldown", bar->max_time_craft}};
}

nlohmann::ordered_json DumpDialog() {
    const Dialog* manager = Dialog::Instance.get();
    if (!manager || !Dialog::IsEnabled) return nullptr;
    // Reports one dialog at most: the first enabled one in the map's order.
    for (const auto& [id, dialog] : manager->dialogs)
        if (dialog && dialog->IsEnabled()) return DialogName(id);
    return nullptr;
}

nlohmann::ordered_json DumpInformation() {
    const UIMessage* message = UIMessage::Instance.get();
    if (!message || !message->IsEnabledInformation()) return nullptr;
    // A missing label gives null, while a label that is there but blank gives an empty string.
    auto text = [](const engine::Ref<engine::Text>& t) {
        return t ? nlohmann::ordered_json(t->text) : nullptr;
    };
    return {{"level", text(message->text_level)},
            {"ability", text(message->text_ability_message)},
            {"damage", text(message->text_damage)},
            {"def", text(message->text_def)},
            {"block", text(message->text_block_change)},
            {"hp", text(message->text_hp)}};
}
