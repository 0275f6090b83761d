// The inventory's one-finger handling: press, drag and the drop rules of a release, tried in
// order (tap, tab switch, place, delete, equip, return, swap, top level, merge).
#include <any>
#include <cmath>

#include "engine/input/input.h"
#include "engine/tween/transform_tweens.h"
#include "game/battle/hero/player.h"
#include "game/battle/hud/battle_effects.h"
#include "game/battle/loop/game_manager.h"
#include "game/core/data/game_config.h"
#include "game/core/motion/helper_motion.h"
#include "game/core/save/user_data.h"
#include "game/core/texts/app_languages.h"
#include "game/core/texts/helper_texts.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/framework/sound/sound_manager.h"
#include "game/items/equipment/ui_mid.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_view.h"
#include "game/kit/dialogs/dialog.h"
#include "game/kit/messages/message_extension.h"
#include "game/ui/tutorial/tutorial_manager_extension.h"

namespace {
constexpr float kDragThreshold = 0.1f;
constexpr float kMergeGrowTime = 0.1f;

engine::Vector3 Flat(engine::Vector3 p) {
    return {p.x, p.y, 0};
}

void PostRefreshCount(TabInventoryId id) {
    ActionExtension::PostActionEvent(ActionEnums::ActionID::RefreshInventoryCount, std::any(id));
}

void PostEquipItem(TabInventoryId id) {
    ActionExtension::PostActionEvent(ActionEnums::ActionID::EquipItem,
                                     std::any(static_cast<int32_t>(id)));
}

// Where a node drawn under its tab container shows a world point; the merge motion works in
// local units.
engine::Vector3 LocalOf(const INode& node, engine::Vector3 world) {
    const engine::Transform* parent = node.transform().parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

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

void Inventory::Update() {
    if (!is_ready) return;
    if (engine::Input::GetMouseButtonDown(0) && !is_touch_begin) {
        TouchBegin(ConvertScreenTouchToPoint());
    } else if (engine::Input::GetMouseButtonUp(0)) {
        TouchRelease(ConvertScreenTouchToPoint());
    } else if (is_touch_begin) {
        TouchDrag(ConvertScreenTouchToPoint());
    }
}

void Inventory::LateUpdate() {
    if (!is_ready || !is_update) return;
    if (INode* held = nodeHold.get()) {
        const engine::Vector3 p = Flat(drag_position - offset_position);
        held->SetRendererPosition(p);
        begin_position = p;
    }
    is_update = false;
}

void Inventory::TouchBegin(engine::Vector3 point) {
    // A tutorial bubble takes the touch as a dialog does; either way the tutorial hears it.
    if (!Dialog::IsEnabled && !TutorialManagerExtension::IsShowingMessage()) {
        begin_position = point;
        nodeHold = GetItemWithPosition(point, tab_inventory_id);
        if (INode* node = nodeHold.get(); node && node->IsBusy()) {
            // The box is gone once opened: this press carries nothing.
            nodeHold = nullptr;
            node->TouchBusy();
            return;
        }
        if (INode* node = nodeHold.get()) {
            offset_position = Flat(point - engine::Vector3(node->GetPosition()));
            isHoldItem = isFromBags = true;
        } else {
            offset_position = engine::Vector3::zero();
            isHoldItem = isFromBags = false;
        }
        is_touch_begin = true;
    }
    TutorialManagerExtension::PostTapAnyWhere();
}

void Inventory::TouchDrag(engine::Vector3 point) {
    drag_position = Flat(point);
    if (!is_touch_drag) {
        const engine::Vector2 moved = begin_position.xy() - drag_position.xy();
        if (moved.magnitude() < kDragThreshold) return;
        is_touch_drag = true;
        if (!isHoldItem) {
            const TabInventoryId slot =
                _UiMid ? _UiMid->GetBagInventoryId(begin_position) : TabInventoryId::None;
            if (slot == TabInventoryId::None) return;
            SwitchBothTabs(slot);
            if (_UiMid->GetLevelEquipment(slot) != 0) TakeOutOfSlot(slot);
        }
        if (MessageExtension::IsEnabledInformationEquipment()) MessageExtension::CloseMessage();
    }
    if (nodeHold) is_update = true;
}

void Inventory::TakeOutOfSlot(TabInventoryId slot) {
    INode* node =
        InstanceEquipmentIcon(_UiMid->GetLevelEquipment(slot), slot, drag_position, false);
    if (!node) return;
    nodeHold = node;
    Rest(*node, drag_position);
    WearInSlot(slot, 0);
    isHoldItem = true;
    PostEquipItem(slot);
}

void Inventory::TouchRelease(engine::Vector3 point) {
    if (is_touch_begin) {
        INode* held = isHoldItem ? nodeHold.get() : nullptr;
        // The held node still rests under the finger: a drop is onto what lies beneath it, so
        // an item dropped on its overlapping twin finds the twin.
        target_node = GetItemWithPosition(point, tab_inventory_id, held);
        begin_position = Flat(point - offset_position);
        INode* target = target_node.get();
        if (held && !is_touch_drag) {
            if (!MessageExtension::IsEnabledInformationEquipment()) ShowInformation(*held);
            nodeHold = nullptr;  // a tap carries nothing further
        } else if (!held) {
            const TabInventoryId slot =
                _UiMid ? _UiMid->GetBagInventoryId(begin_position) : TabInventoryId::None;
            if (slot != TabInventoryId::None) {
                SwitchBothTabs(slot);
                SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
            }
        } else if (!target || target->IsBusy()) {
            ReleaseOnFreeSpace();
        } else {
            ReleaseOnItem();
        }
        is_touch_begin = is_touch_drag = isHoldItem = false;
    }
    if (MessageExtension::IsEnabledInformationEquipment()) MessageExtension::CloseMessage();
}

void Inventory::ReleaseOnFreeSpace() {
    if (IsPositionInRangeGrid(begin_position) && !target_node)
        PlaceHeld();
    else if (_UiMid && _UiMid->IsTouchDeleteItem(begin_position))
        DeleteHeld();
    else if (_UiMid && _UiMid->IsTouchBagEquipment(tab_inventory_id, begin_position))
        EquipHeld();
    else if (isFromBags)
        ReturnHeldHome();
    else
        ReturnHeldToSlot();
}

void Inventory::PlaceHeld() {
    INode& held = *nodeHold;
    is_ready = false;
    Rest(held, begin_position);
    held.FxInit([self = engine::Ref<Inventory>(this)] {
        if (self) self->is_ready = true;
    });
    if (!isFromBags) PostRefreshCount(tab_inventory_id);
    nodeHold = nullptr;
}

void Inventory::DeleteHeld() {
    INode& held = *nodeHold;
    held.ReturnToPools();
    RemoveItemInTab(&held, tab_inventory_id);
    DecreaseCountInventory(tab_inventory_id);
    PostRefreshCount(tab_inventory_id);
    nodeHold = nullptr;
}

void Inventory::EquipHeld() {
    const TabInventoryId tab = tab_inventory_id;
    INode& held = *nodeHold;
    const int32_t level = held.GetLevel();
    RemoveItemInTab(&held, tab);
    held.ReturnToPools();
    nodeHold = nullptr;
    // The item worn so far comes back into the bag.
    if (const int32_t worn = _UiMid->GetLevelEquipment(tab); worn >= 1)
        InstanceEquipmentIcon(worn, tab, GetFreePosition(tab), false);
    WearInSlot(tab, level);
    DecreaseCountInventory(tab);
    PostRefreshCount(tab);
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Wear_Equipment);
    PostEquipItem(tab);
}

void Inventory::ReturnHeldHome() {
    INode& held = *nodeHold;
    is_ready = false;
    const engine::Vector3 home = held.GetPosition();
    Helper::FxMoveNode(
        home, held.transform(),
        [self = engine::Ref<Inventory>(this), node = engine::Ref<INode>(&held), home] {
            if (!self) return;
            self->is_ready = true;
            if (node) Rest(*node, home);
            self->nodeHold = nullptr;
        });
}

void Inventory::ReturnHeldToSlot() {
    const TabInventoryId tab = tab_inventory_id;
    INode& held = *nodeHold;
    is_ready = false;
    RemoveItemInTab(&held, tab);
    RecordWorn(tab, held.GetLevel());
    Helper::FxMoveNode(_UiMid ? _UiMid->GetBagPosition(tab) : engine::Vector3::zero(),
                       held.transform(),
                       [self = engine::Ref<Inventory>(this), node = engine::Ref<INode>(&held), tab,
                        level = held.GetLevel()] {
                           if (!self) return;
                           self->is_ready = true;
                           if (node) node->ReturnToPools();
                           self->WearInSlot(tab, level);
                           self->nodeHold = nullptr;
                           PostEquipItem(tab);
                       });
    DecreaseCountInventory(tab);
    PostRefreshCount(tab);
}

void Inventory::ReleaseOnItem() {
    const int32_t target_level = target_node->GetLevel();
    if (target_level != nodeHold->GetLevel())
        SwapWithTarget();
    else if (target_level >= GetMaxLevel(tab_inventory_id))
        RefuseMergeAtTop();
    else
        MergeWithTarget();
}

void Inventory::SwapWithTarget() {
    const TabInventoryId tab = tab_inventory_id;
    INode& held = *nodeHold;
    INode& target = *target_node;
    is_ready = false;
    const engine::Vector3 p = held.GetPosition();
    Rest(held, target.GetPosition());
    nodeHold = nullptr;
    if (!isFromBags) RecordBackInSlot(target, tab);
    Helper::FxMoveNode(p, target.transform(),
                       [self = engine::Ref<Inventory>(this), node = engine::Ref<INode>(&target),
                        tab, p, from_bag = isFromBags] {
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

void Inventory::RecordWorn(TabInventoryId id, int32_t level) {
    if (int32_t* worn = UserData::Instance.GetEquippedCharLevel(id)) *worn = level;
}

void Inventory::RecordBackInSlot(const INode& node, TabInventoryId tab) {
    UserData::Instance.RemoveEquipment(node.GetLevel(), tab);
    RecordWorn(tab, node.GetLevel());
}

void Inventory::ReturnToSlot(INode& node, TabInventoryId tab) {
    DropFromTab(&node, tab);
    node.ReturnToPools();
    WearInSlot(tab, node.GetLevel());
    PostEquipItem(tab);
    DecreaseCountInventory(tab);
    PostRefreshCount(tab);
}

void Inventory::RefuseMergeAtTop() {
    const TabInventoryId tab = tab_inventory_id;
    INode& held = *nodeHold;
    MessageExtension::DisplayMessage(AppLanguages::Text_max_level_item);
    is_ready = false;
    if (!isFromBags) RecordBackInSlot(held, tab);
    const engine::Vector3 home = held.GetPosition();
    Helper::FxMoveNode(home, held.transform(),
                       [self = engine::Ref<Inventory>(this), node = engine::Ref<INode>(&held), tab,
                        home, from_bag = isFromBags] {
                           if (!self) return;
                           self->is_ready = true;
                           if (node) {
                               if (from_bag) {
                                   Rest(*node, home);
                               } else {
                                   self->ReturnToSlot(*node, tab);
                               }
                           }
                           self->nodeHold = nullptr;
                       });
    target_node = nullptr;
}

void Inventory::MergeWithTarget() {
    const TabInventoryId tab = tab_inventory_id;
    INode& held = *nodeHold;
    INode& target = *target_node;
    is_ready = false;
    const engine::Vector3 m = target.GetPosition();
    const int32_t held_level = held.GetLevel();
    UserData::Instance.RemoveEquipment(held_level, tab);
    UserData::Instance.UpdateEquipment(held_level, held_level + 1, tab);
    Helper::FxMergeTwo(LocalOf(target, m), held.transform(), target.transform(),
                       [self = engine::Ref<Inventory>(this), held_ref = engine::Ref<INode>(&held),
                        target_ref = engine::Ref<INode>(&target), tab, m] {
                           if (!self) return;
                           if (held_ref) {
                               self->DropFromTab(held_ref.get(), tab);
                               held_ref->ReturnToPools();
                           }
                           self->nodeHold = nullptr;
                           INode* merged = target_ref.get();
                           if (!merged) {
                               self->is_ready = true;
                               return;
                           }
                           const int32_t new_level = merged->GetLevel() + 1;
                           merged->transform().localScale = engine::Vector3::zero();
                           engine::DOScale(merged->transform(), engine::Vector3::one(),
                                           kMergeGrowTime)
                               .SetEase(engine::Ease::OutBack)
                               .OnComplete([self] {
                                   if (self) self->is_ready = true;
                               });
                           merged->Init(new_level);
                           Rest(*merged, m);
                           self->target_node = nullptr;
                           self->DecreaseCountInventory(tab);
                           PostRefreshCount(tab);
                           ShowMergeFx(m);
                           SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Merge);
                       });
}

void Inventory::WearInSlot(TabInventoryId id, int32_t level) {
    if (_UiMid) _UiMid->SetEquipment(id, level);
    EquipHero(id, level);
}

void Inventory::SwitchBothTabs(TabInventoryId id) {
    SwitchTab(id);
    if (_UiInventory) _UiInventory->SwitchTab(id);
}
