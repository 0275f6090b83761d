// The inventory's one-finger handling: press, drag and the drop rules of a release, tried in
// order (tap, tab switch, place, delete, merge onto the worn item or equip, return, swap, top
// level, merge).
#include "game/items/inventory/inventory_touch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/input/input.h"
#include "engine/tween/transform_tweens.h"
#include "game/battle/hero/player.h"
#include "game/battle/hud/battle_effects.h"
#include "game/battle/loop/game_manager.h"
#include "game/core/data/game_config.h"
#include "game/core/events/action_events.h"
#include "game/core/motion/helper_motion.h"
#include "game/core/save/user_data.h"
#include "game/core/texts/app_languages.h"
#include "game/core/texts/helper_texts.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/items/equipment/ui_mid.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_view.h"
#include "game/kit/dialogs/dialog.h"
#include "game/kit/messages/message_extension.h"
#include "game/sound/sound_manager.h"

namespace {
// Distance the finger must travel from the press point before the press becomes a drag. A move of
// (0.05, 0.05), about 0.07 long, is still a tap; (0.1, 0.1), about 0.14, is a drag.
constexpr float kDragThreshold = 0.1f;
constexpr float kMergeGrowTime = 0.1f;

engine::Vector3 Flat(engine::Vector3 p) {
    return {p.x, p.y, 0};
}

void PostRefreshCount(TabInventoryId id) {
    ActionExtension::PostActionEvent(ActionEvents::RefreshInventoryCount{id});
}

void PostEquipItem(TabInventoryId id) {
    ActionExtension::PostActionEvent(ActionEvents::EquipItem{id});
}

// Where a node drawn under its tab container shows a world point; the merge motion works in
// local units.
engine::Vector3 LocalOf(const INode& node, engine::Vector3 world) {
    const engine::Transform* parent = node.transform().parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

// Sets the resting place and the drawn place together. A drag changes just the drawn one, so
// GetPosition still tells where the node came from until a drop calls this.
void Rest(INode& node, engine::Vector3 p) {
    node.SetPosition(p.xy());
    node.SetRendererPosition(p);
}

// The hero wears what the slot shows; without a hero only the slot and the save change.
void EquipHero(TabInventoryId id, int32_t level) {
    GameManager* manager = GameManager::InstanceAwake();
    if (Player* hero = manager ? manager->GetPlayer() : nullptr) hero->AddData(id, level);
}

void ShowInformation(const INode& node) {
    MessageExtension::DisplayMessage(node.GetIcon(), node.GetLevel(),
                                     Helper::GetTextDescriptionAbility(node.GetAbility()),
                                     node.GetBlockChange(), node.GetDef(), node.GetMinDamage(),
                                     node.GetMaxDamage(), node.GetHp());
}

void ShowMergeFx(engine::Vector3 position) {
    if (BattleEffects* effects = BattleEffects::InstanceAwake())
        effects->InitFx(PoolEnums::PoolFxId::fx_merge, position);
}
}  // namespace

void InventoryTouch::Awake() {
    Singleton<InventoryTouch>::Awake();
    // A second instance stops here, before it works out whether it is ready.
    if (Instance.get() != this) return;
    // The inventory has filled its tabs by now; a duplicate inventory never hears a press.
    is_ready = inventory && Inventory::Instance.get() == inventory.get();
}

// While is_ready is false a drop is still being animated and input is skipped altogether. The
// handlers that clear it set it again in their completion callbacks; a path that forgot to would
// leave the inventory deaf.
void InventoryTouch::Update() {
    if (!is_ready) return;
    if (engine::Input::GetMouseButtonDown(0) && !is_touch_begin) {
        TouchBegin(inventory->ConvertScreenTouchToPoint());
    } else if (engine::Input::GetMouseButtonUp(0)) {
        // Also reached when TouchBegin refused the press; is_touch_begin is false then, so no drop
        // rule runs.
        TouchRelease(inventory->ConvertScreenTouchToPoint());
    } else if (is_touch_begin) {
        TouchDrag(inventory->ConvertScreenTouchToPoint());
    }
}

void InventoryTouch::LateUpdate() {
    // The slot that takes the item held glows while the panel shows.
    if (ui_mid && ui_mid->isActiveAndEnabled()) ui_mid->HighlightSlotFor(HeldItemKind());
    // TouchDrag stores the finger's point and raises is_update; the node is moved here, once for
    // that frame.
    if (!is_ready || !is_update) return;
    if (INode* held = node_hold.get()) {
        // Keeps the grip where the finger took hold. A node at (2, 1) pressed at (2.3, 1) has
        // offset (0.3, 0), so a finger at (4, 3) draws it at (3.7, 3).
        const engine::Vector3 p = Flat(drag_position - offset_position);
        held->SetRendererPosition(p);
        begin_position = p;
    }
    is_update = false;
}

// Yields the open tab's kind if the held node is in that tab's item list, else None, so holding
// anything outside the list lights no slot.
TabInventoryId InventoryTouch::HeldItemKind() const {
    const INode* held = is_hold_item ? node_hold.get() : nullptr;
    const TabInventoryId tab = inventory ? inventory->GetTabId() : TabInventoryId::None;
    const std::vector<engine::Ref<INode>>* items = held ? inventory->GetItemList(tab) : nullptr;
    if (!items) return TabInventoryId::None;
    const bool is_item =
        std::any_of(items->begin(), items->end(),
                    [held](const engine::Ref<INode>& node) { return node == held; });
    return is_item ? tab : TabInventoryId::None;
}

void InventoryTouch::TouchBegin(engine::Vector3 point) {
    // A tutorial bubble takes the touch as a dialog does; either way the tutorial hears it.
    InventoryPress press;
    // Listeners run before the press is judged, because they may mark it taken.
    on_press.Invoke(press);
    if (!Dialog::IsEnabled && !press.taken) {
        begin_position = point;
        node_hold = inventory->GetItemWithPosition(point, inventory->GetTabId());
        if (INode* node = node_hold.get(); node && node->IsBusy()) {
            // The box is gone once opened: this press carries nothing.
            node_hold = nullptr;
            // Called through the local pointer, as node_hold is already cleared. Returning before
            // is_touch_begin is set keeps the rest of this press out of the drag and drop rules.
            node->TouchBusy();
            return;
        }
        if (INode* node = node_hold.get()) {
            offset_position = Flat(point - engine::Vector3(node->GetPosition()));
            // is_from_bags records where the held item came from. TakeOutOfSlot later sets
            // is_hold_item alone, so holding an item with is_from_bags false means it came out of
            // the equipment slot, and the drop rules rely on that.
            is_hold_item = is_from_bags = true;
        } else {
            offset_position = engine::Vector3::zero();
            is_hold_item = is_from_bags = false;
        }
        is_touch_begin = true;
    }
    // Runs for presses taken by a dialog or a listener too, since it stands outside the check.
    on_tap.Invoke();
}

void InventoryTouch::TouchDrag(engine::Vector3 point) {
    drag_position = Flat(point);
    if (!is_touch_drag) {
        // begin_position is still the press point here; once a node follows the finger, LateUpdate
        // overwrites it with the node's place. The distance is therefore tested only until
        // is_touch_drag is set.
        const engine::Vector2 moved = begin_position.xy() - drag_position.xy();
        if (moved.magnitude() < kDragThreshold) return;
        is_touch_drag = true;
        if (!is_hold_item) {
            const TabInventoryId slot =
                ui_mid ? ui_mid->GetBagInventoryId(begin_position) : TabInventoryId::None;
            // is_touch_drag is already set, so a drag that began on neither a node nor a slot is
            // not looked up again and carries nothing until release.
            if (slot == TabInventoryId::None) return;
            // The tab has to change before the item is taken out: the drop rules read the item's
            // kind from the open tab. Level 0 stands for an empty slot, which gives nothing to
            // drag.
            SwitchBothTabs(slot);
            if (ui_mid->GetLevelEquipment(slot) != 0) TakeOutOfSlot(slot);
        }
        if (MessageExtension::IsEnabledInformationEquipment()) MessageExtension::CloseMessage();
    }
    if (node_hold) is_update = true;
}

// Turns the worn item into a held node in the bag's tab. The press found no node, so the offset is
// zero and the node sits right under the finger.
void InventoryTouch::TakeOutOfSlot(TabInventoryId slot) {
    INode* node = inventory->InstanceEquipmentIcon(ui_mid->GetLevelEquipment(slot), slot,
                                                   drag_position, false);
    // Leaving before WearInSlot clears the slot means the item stays worn when no node could be
    // made.
    if (!node) return;
    node_hold = node;
    Rest(*node, drag_position);
    WearInSlot(slot, 0);
    is_hold_item = true;
    PostEquipItem(slot);
}

// Ends the press by choosing one outcome: a tap on an item, a release with nothing held, a drop on
// free space or a drop on another item. The flags are reset afterwards, while node_hold may live
// on until a return or merge motion has finished.
void InventoryTouch::TouchRelease(engine::Vector3 point) {
    if (is_touch_begin) {
        INode* held = is_hold_item ? node_hold.get() : nullptr;
        // The held node still rests under the finger: a drop is onto what lies beneath it, so
        // an item dropped on its overlapping twin finds the twin.
        target_node = inventory->GetItemWithPosition(point, inventory->GetTabId(), held);
        // From here on begin_position is where the held node would rest, not where the finger is.
        // With nothing held the offset is zero, so it is the release point itself.
        begin_position = Flat(point - offset_position);
        INode* target = target_node.get();
        if (held && !is_touch_drag) {
            if (!MessageExtension::IsEnabledInformationEquipment()) ShowInformation(*held);
            node_hold = nullptr;  // a tap carries nothing further
        } else if (!held) {
            // Nothing is held, so a release over a slot opens that slot's tab, whether or not the
            // finger moved on the way.
            const TabInventoryId slot =
                ui_mid ? ui_mid->GetBagInventoryId(begin_position) : TabInventoryId::None;
            if (slot != TabInventoryId::None) {
                SwitchBothTabs(slot);
                SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
            }
        } else if (!target || target->IsBusy()) {
            ReleaseOnFreeSpace();
        } else {
            ReleaseOnItem();
        }
        is_touch_begin = is_touch_drag = is_hold_item = false;
    }
    if (MessageExtension::IsEnabledInformationEquipment()) MessageExtension::CloseMessage();
}

// The first rule that fits wins. A busy target also leads here with target_node still set, which
// rules out placing on top of it; the drop then falls through to the later rules, in the end to a
// return.
void InventoryTouch::ReleaseOnFreeSpace() {
    if (inventory->IsPositionInRangeGrid(begin_position) && !target_node)
        PlaceHeld();
    else if (ui_mid && ui_mid->IsTouchDeleteItem(begin_position))
        DeleteHeld();
    else if (ui_mid && ui_mid->IsTouchBagEquipment(inventory->GetTabId(), begin_position))
        EquipHeld();
    else if (is_from_bags)
        ReturnHeldHome();
    else
        ReturnHeldToSlot();
}

void InventoryTouch::PlaceHeld() {
    INode& held = *node_hold;
    is_ready = false;
    Rest(held, begin_position);
    // Input stays locked until the effect ends. The reference is checked because this object may
    // be gone by then.
    held.FxInit([self = engine::Ref<InventoryTouch>(this)] {
        if (self) self->is_ready = true;
    });
    // An item moved within the bag leaves the count as it was; one brought from the slot adds to
    // it, so the display must be refreshed.
    if (!is_from_bags) PostRefreshCount(inventory->GetTabId());
    node_hold = nullptr;
}

void InventoryTouch::DeleteHeld() {
    const TabInventoryId tab = inventory->GetTabId();
    INode& held = *node_hold;
    held.ReturnToPools();
    inventory->RemoveItemInTab(&held, tab);
    inventory->DecreaseCountInventory(tab);
    PostRefreshCount(tab);
    node_hold = nullptr;
}

// Puts the held item on, or merges it if the slot shows the same level. Held 5 over worn 3 leaves
// 5 in the slot and a level 3 node in the bag; held 3 over worn 3 becomes a worn 4. An item just
// dragged out of the slot finds level 0 there and is simply worn again.
void InventoryTouch::EquipHeld() {
    const TabInventoryId tab = inventory->GetTabId();
    INode& held = *node_hold;
    const int32_t level = held.GetLevel();
    if (level == ui_mid->GetLevelEquipment(tab)) {
        MergeIntoWorn();
        return;
    }
    inventory->RemoveItemInTab(&held, tab);
    held.ReturnToPools();
    node_hold = nullptr;
    // The item worn so far comes back into the bag.
    if (const int32_t worn = ui_mid->GetLevelEquipment(tab); worn >= 1)
        inventory->InstanceEquipmentIcon(worn, tab, inventory->GetFreePosition(tab), false);
    // Must come after the old level was read above, since this overwrites it.
    WearInSlot(tab, level);
    inventory->DecreaseCountInventory(tab);
    PostRefreshCount(tab);
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Wear_Equipment);
    PostEquipItem(tab);
}

void InventoryTouch::MergeIntoWorn() {
    const TabInventoryId tab = inventory->GetTabId();
    INode& held = *node_hold;
    const int32_t level = held.GetLevel();
    if (level >= Inventory::GetMaxLevel(tab)) {
        // No bag item is involved in this drop; the refusal sends the held item back to where it
        // came from.
        target_node = nullptr;
        RefuseMergeAtTop();
        return;
    }
    inventory->RemoveItemInTab(&held, tab);
    held.ReturnToPools();
    node_hold = nullptr;
    // The slot goes up one level and the held item is used up: held 3 on worn 3 gives a worn 4.
    // There is no motion to wait for, so input is not locked.
    WearInSlot(tab, level + 1);
    inventory->DecreaseCountInventory(tab);
    PostRefreshCount(tab);
    ShowMergeFx(ui_mid->GetBagPosition(tab));
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Merge);
    PostEquipItem(tab);
}

void InventoryTouch::ReturnHeldHome() {
    INode& held = *node_hold;
    is_ready = false;
    // The drag left the resting position alone, so this is still the place the item was picked up
    // from.
    const engine::Vector3 home = held.GetPosition();
    Helper::FxMoveNode(
        home, held.transform(),
        [self = engine::Ref<InventoryTouch>(this), node = engine::Ref<INode>(&held), home] {
            if (!self) return;
            self->is_ready = true;
            if (node) Rest(*node, home);
            self->node_hold = nullptr;
        });
}

// Sends an item that came out of the slot back into it when no other rule took the drop. The bag's
// list, the saved worn level and the count change at once; the slot and the hero follow when the
// node lands.
void InventoryTouch::ReturnHeldToSlot() {
    const TabInventoryId tab = inventory->GetTabId();
    INode& held = *node_hold;
    is_ready = false;
    inventory->RemoveItemInTab(&held, tab);
    // Written before the flight so that the save already has the item as worn while it is still
    // moving.
    RecordWorn(tab, held.GetLevel());
    Helper::FxMoveNode(ui_mid ? ui_mid->GetBagPosition(tab) : engine::Vector3::zero(),
                       held.transform(),
                       [self = engine::Ref<InventoryTouch>(this), node = engine::Ref<INode>(&held),
                        tab, level = held.GetLevel()] {
                           if (!self) return;
                           self->is_ready = true;
                           // Only the pooling depends on the node still existing; the captured
                           // level lets the slot be filled either way.
                           if (node) node->ReturnToPools();
                           self->WearInSlot(tab, level);
                           self->node_hold = nullptr;
                           PostEquipItem(tab);
                       });
    inventory->DecreaseCountInventory(tab);
    PostRefreshCount(tab);
}

// Needs both nodes set and the target not busy, which TouchRelease has checked. Held 2 on 5 swaps,
// 3 on 3 merges into 4, and two items at the top level are refused.
void InventoryTouch::ReleaseOnItem() {
    const int32_t target_level = target_node->GetLevel();
    if (target_level != node_hold->GetLevel())
        SwapWithTarget();
    else if (target_level >= Inventory::GetMaxLevel(inventory->GetTabId()))
        RefuseMergeAtTop();
    else
        MergeWithTarget();
}

void InventoryTouch::SwapWithTarget() {
    const TabInventoryId tab = inventory->GetTabId();
    INode& held = *node_hold;
    INode& target = *target_node;
    is_ready = false;
    // Read before Rest overwrites it. With the held item from (1, 1) and the target at (3, 1), the
    // held one snaps to (3, 1) and the target glides to (1, 1).
    const engine::Vector3 p = held.GetPosition();
    Rest(held, target.GetPosition());
    node_hold = nullptr;
    // The dragged item stays in the bag and the target takes its place in the slot, so the save is
    // changed now and the slot itself when the motion ends.
    if (!is_from_bags) RecordBackInSlot(target, tab);
    Helper::FxMoveNode(p, target.transform(),
                       [self = engine::Ref<InventoryTouch>(this),
                        node = engine::Ref<INode>(&target), tab, p, from_bag = is_from_bags] {
                           if (!self) return;
                           if (node) {
                               if (from_bag) {
                                   Rest(*node, p);
                               } else {
                                   // The dragged item came out of the slot: the target goes in.
                                   self->ReturnToSlot(*node, tab);
                               }
                           }
                           self->target_node = nullptr;
                           self->is_ready = true;
                       });
}

// Changes the saved worn level only, not the slot or the hero; WearInSlot does those. A kind with
// no saved entry is skipped.
void InventoryTouch::RecordWorn(TabInventoryId id, int32_t level) {
    if (int32_t* worn = UserData::Instance.GetEquippedCharLevel(id)) *worn = level;
}

// Moves a level from the saved bag to the saved worn item. It is the first half of a return to the
// slot; ReturnToSlot does the second once the motion is over.
void InventoryTouch::RecordBackInSlot(const INode& node, TabInventoryId tab) {
    UserData::Instance.RemoveEquipment(node.GetLevel(), tab);
    RecordWorn(tab, node.GetLevel());
}

// Expects RecordBackInSlot to have run for the same node, as both callers do before starting the
// motion.
void InventoryTouch::ReturnToSlot(INode& node, TabInventoryId tab) {
    inventory->DropFromTab(&node, tab);
    node.ReturnToPools();
    WearInSlot(tab, node.GetLevel());
    PostEquipItem(tab);
    inventory->DecreaseCountInventory(tab);
    PostRefreshCount(tab);
}

// Leaves both items unmerged. A held bag item glides back to its resting place; one from the slot
// glides to where it was taken out and is then worn again.
void InventoryTouch::RefuseMergeAtTop() {
    const TabInventoryId tab = inventory->GetTabId();
    INode& held = *node_hold;
    MessageExtension::DisplayMessage(AppLanguages::Text_max_level_item);
    is_ready = false;
    if (!is_from_bags) RecordBackInSlot(held, tab);
    const engine::Vector3 home = held.GetPosition();
    Helper::FxMoveNode(home, held.transform(),
                       [self = engine::Ref<InventoryTouch>(this), node = engine::Ref<INode>(&held),
                        tab, home, from_bag = is_from_bags] {
                           if (!self) return;
                           self->is_ready = true;
                           if (node) {
                               if (from_bag) {
                                   Rest(*node, home);
                               } else {
                                   self->ReturnToSlot(*node, tab);
                               }
                           }
                           self->node_hold = nullptr;
                       });
    target_node = nullptr;
}

void InventoryTouch::MergeWithTarget() {
    const TabInventoryId tab = inventory->GetTabId();
    INode& held = *node_hold;
    INode& target = *target_node;
    is_ready = false;
    const engine::Vector3 m = target.GetPosition();
    const int32_t held_level = held.GetLevel();
    // The save is settled before the motion starts: one of the two equal entries goes and the
    // other moves up, so two items of level 3 become one of level 4.
    UserData::Instance.RemoveEquipment(held_level, tab);
    UserData::Instance.UpdateEquipment(held_level, held_level + 1, tab);
    Helper::FxMergeTwo(
        LocalOf(target, m), held.transform(), target.transform(),
        [self = engine::Ref<InventoryTouch>(this), held_ref = engine::Ref<INode>(&held),
         target_ref = engine::Ref<INode>(&target), tab, m] {
            if (!self) return;
            if (held_ref) {
                self->inventory->DropFromTab(held_ref.get(), tab);
                held_ref->ReturnToPools();
            }
            self->node_hold = nullptr;
            INode* merged = target_ref.get();
            if (!merged) {
                // The target vanished during the motion, so no growth tween will run to unlock
                // input; it has to be done here.
                self->is_ready = true;
                return;
            }
            const int32_t new_level = merged->GetLevel() + 1;
            merged->transform().localScale = engine::Vector3::zero();
            engine::DOScale(merged->transform(), engine::Vector3::one(), kMergeGrowTime)
                .SetEase(engine::Ease::OutBack)
                .OnComplete([self] {
                    // Input comes back only after the merged item has grown to full size, not when
                    // the two nodes meet.
                    if (self) self->is_ready = true;
                });
            merged->Init(new_level);
            // The merge motion moved the target's transform, so its resting and drawn places are
            // both set back to the merge point.
            Rest(*merged, m);
            self->target_node = nullptr;
            self->inventory->DecreaseCountInventory(tab);
            PostRefreshCount(tab);
            ShowMergeFx(m);
            SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Merge);
        });
}

// Keeps the slot and the hero in step; level 0 takes the item off. Without the equipment panel
// only the hero changes.
void InventoryTouch::WearInSlot(TabInventoryId id, int32_t level) {
    if (ui_mid) ui_mid->SetEquipment(id, level);
    EquipHero(id, level);
}

// The inventory's open tab and the tab bar are separate, so both are switched together or the bar
// would show a different tab from the nodes.
void InventoryTouch::SwitchBothTabs(TabInventoryId id) {
    inventory->SwitchTab(id);
    if (ui_inventory) ui_inventory->SwitchTab(id);
}
