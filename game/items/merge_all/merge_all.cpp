/*
 * Plans the current tab's merges from its nodes' levels, then applies them to the save, the nodes
 * and the tab's count in one go. The same plan serves the tap, the number of pending merges and
 * the dimming of the buttons, so these agree. Count events only mark the display as out of date;
 * the redraw waits for LateUpdate.
 */
#include "game/items/merge_all/merge_all.h"

#include <algorithm>
#include <vector>

#include "engine/tween/transform_tweens.h"
#include "game/battle/hud/battle_effects.h"
#include "game/core/save/user_data.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/items/inventory/inode.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_touch.h"
#include "game/items/inventory/merge_rules.h"
#include "game/sound/sound_manager.h"

namespace {

// The tab's items in list order, the missing ones left out.
std::vector<INode*> ItemsOf(const Inventory& inventory, TabInventoryId tab) {
    std::vector<INode*> nodes;
    if (const auto* items = inventory.GetItemList(tab))
        for (const engine::Ref<INode>& node : *items)
            if (INode* live = node.get()) nodes.push_back(live);
    return nodes;
}

// The steps hold positions in `nodes`, so they are valid only with this very vector, not with a
// list fetched later.
std::vector<MergeRules::Step> Plan(const std::vector<INode*>& nodes, TabInventoryId tab) {
    std::vector<int32_t> levels;
    levels.reserve(nodes.size());
    for (const INode* node : nodes) levels.push_back(node->GetLevel());
    return MergeRules::PlanMergeAll(levels, Inventory::GetMaxLevel(tab));
}

}  // namespace

void MergeAll::Awake() {
    Singleton<MergeAll>::Awake();
    on_refresh_count_ = ActionExtension::RegisterActionEvent(this, &MergeAll::OnCountChanged);
}

// The tab is polled, while count changes come through the dirty flag. Several events in one frame
// therefore cost one redraw, and an unchanged frame skips the planning.
void MergeAll::LateUpdate() {
    const TabInventoryId tab = inventory ? inventory->GetTabId() : TabInventoryId::None;
    if (tab == shown_ && !dirty_) return;
    shown_ = tab;
    dirty_ = false;
    Redraw();
}

// Dimming changes only the alpha. A dimmed button can still call the handler, which then finds no
// steps and just plays the touch sound.
void MergeAll::Redraw() {
    const bool any = PendingMerges() > 0;
    for (size_t i = 0; i < buttons.size(); ++i) {
        engine::Image* button = buttons[i].get();
        if (!button) continue;
        button->gameObject().SetActive(kInventoryTabs[i] == shown_);
        button->color.a = any ? 1.0f : kDimmedAlpha;
    }
}

int MergeAll::PendingMerges() const {
    const Inventory* bag = inventory.get();
    if (!bag) return 0;
    const TabInventoryId tab = bag->GetTabId();
    return static_cast<int>(Plan(ItemsOf(*bag, tab), tab).size());
}

bool MergeAll::IsShownOn(TabInventoryId id) const {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (kInventoryTabs[i] == id) return buttons[i] && buttons[i]->gameObject().activeSelf();
    return false;
}

void MergeAll::InteractMergeAll() {
    Inventory* bag = inventory.get();
    const InventoryTouch* hand = touch.get();
    // The tap on the button is a press the touch hears too, holding nothing.
    if (!bag || !hand || !hand->is_ready || hand->is_hold_item || hand->node_hold) return;
    const TabInventoryId tab = bag->GetTabId();
    // This is a copy of the tab's node pointers, so dropping nodes from the tab below does not
    // shift the positions the steps refer to.
    const std::vector<INode*> nodes = ItemsOf(*bag, tab);
    const std::vector<MergeRules::Step> steps = Plan(nodes, tab);
    if (steps.empty()) {
        SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
        return;
    }
    std::vector<INode*> risen;
    // The steps must run in plan order, since a later one may use an item that an earlier one
    // raised.
    for (const MergeRules::Step& step : steps) {
        INode& kept = *nodes[step.kept];
        INode& gone = *nodes[step.gone];
        // `step.level` is the level reached, so both items are recorded one below it. For two
        // items of level 3 the step says 4: one record of level 3 is removed and the other goes
        // from 3 to 4.
        UserData::Instance.RemoveEquipment(step.level - 1, tab);
        UserData::Instance.UpdateEquipment(step.level - 1, step.level, tab);
        // The node leaves the tab's list before it goes back to the pool, so the list never keeps
        // a node that the pool may hand out again.
        bag->DropFromTab(&gone, tab);
        gone.ReturnToPools();
        bag->DecreaseCountInventory(tab);
        kept.Init(step.level);
        // A node that rose twice grows once.
        if (std::find(risen.begin(), risen.end(), &kept) == risen.end()) risen.push_back(&kept);
    }
    BattleEffects* effects = BattleEffects::InstanceAwake();
    for (INode* node : risen) {
        node->transform().localScale = engine::Vector3::zero();
        engine::DOScale(node->transform(), engine::Vector3::one(), kGrowSeconds)
            .SetEase(engine::Ease::OutBack);
        if (effects)
            effects->InitFx(PoolEnums::PoolFxId::fx_merge,
                            engine::Vector3(node->GetRendererPosition()));
    }
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Merge);
    // Posted once, after every step, so listeners read the final count. It also sets this class's
    // own dirty flag, and the next LateUpdate works out the dimming afresh.
    ActionExtension::PostActionEvent(ActionEvents::RefreshInventoryCount{tab});
}
