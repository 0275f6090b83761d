// The inventory's one-finger handling: a press picks up an item, opens a box or starts a drag
// out of an equipment slot; the item held follows the finger; a release applies the first drop
// rule that fits. It owns the drag state and tells what lies above the inventory of presses.
#pragma once

#include "engine/core/callback_chain.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/core/data/tab_inventory_id.h"
#include "game/framework/singleton.h"
#include "game/items/inventory/inode.h"
#include "game/items/inventory/inventory_press.h"

class Inventory;
class UIInventory;
class UIMid;

class InventoryTouch : public Singleton<InventoryTouch> {
  public:
    // Scene data.
    engine::Ref<Inventory> inventory;
    engine::Ref<UIMid> ui_mid;
    engine::Ref<UIInventory> ui_inventory;

    // State.
    // Presses are heard; false while a place, return, swap or merge animation runs.
    bool is_ready = false;
    // The held node is to follow the pointer after this frame's updates.
    bool is_update = false;
    bool is_hold_item = false;
    // The held node was picked up in the inventory, not taken out of a slot.
    bool is_from_bags = false;
    bool is_touch_begin = false;
    bool is_touch_drag = false;
    engine::Ref<INode> node_hold;
    // The node under the pointer at release.
    engine::Ref<INode> target_node;
    // The press point, reused as the drop point at release; the pointer; the grab offset.
    engine::Vector3 begin_position;
    engine::Vector3 drag_position;
    engine::Vector3 offset_position;

    // Every press, before it is handled.
    engine::CallbackChain<InventoryPress&> on_press;
    // A press was heard; one that opened a box is not counted.
    engine::CallbackChain<> on_tap;

    // The kind of the item held (a box is no item), or None while nothing is.
    TabInventoryId HeldItemKind() const;

  protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

  private:
    void TouchBegin(engine::Vector3 point);
    void TouchDrag(engine::Vector3 point);
    void TouchRelease(engine::Vector3 point);
    void ReleaseOnFreeSpace();
    void ReleaseOnItem();
    void PlaceHeld();
    void DeleteHeld();
    void EquipHeld();
    // An item of the worn item's level dropped on its slot: the worn one rises a level.
    void MergeIntoWorn();
    void ReturnHeldHome();
    void ReturnHeldToSlot();
    void SwapWithTarget();
    void RefuseMergeAtTop();
    void MergeWithTarget();
    void TakeOutOfSlot(TabInventoryId slot);
    // Slot, hero and event together: what every equip and unequip does.
    void WearInSlot(TabInventoryId id, int32_t level);
    // The save changes when a move is decided, the nodes and the slot when its flight ends: a
    // save taken during the flight already has the outcome.
    static void RecordWorn(TabInventoryId id, int32_t level);
    static void RecordBackInSlot(const INode& node, TabInventoryId tab);
    // A node dragged out of its slot that found no new place goes back into the slot; its
    // record moved with RecordBackInSlot.
    void ReturnToSlot(INode& node, TabInventoryId tab);
    void SwitchBothTabs(TabInventoryId id);
};
