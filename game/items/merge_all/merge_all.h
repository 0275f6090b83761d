// Merge all: one tap merges every equal pair of the current tab, lowest levels first, the risen
// items staying where they lie. Its button sits on the current tab of the tab bar, dimmed while
// nothing in the tab would merge.
#pragma once

#include <array>

#include "engine/core/object.h"
#include "engine/core/subscription.h"
#include "engine/ui/image.h"
#include "game/core/data/tab_inventory_id.h"
#include "game/core/events/action_events.h"
#include "game/framework/singleton.h"

class Inventory;
class InventoryTouch;

class MergeAll : public Singleton<MergeAll> {
  public:
    // Scene data; the buttons in the order of kInventoryTabs.
    engine::Ref<Inventory> inventory;
    engine::Ref<InventoryTouch> touch;
    std::array<engine::Ref<engine::Image>, 4> buttons;

    static constexpr float kDimmedAlpha = 0.4f;
    static constexpr float kGrowSeconds = 0.1f;

    // Merges the current tab's equal pairs; nothing while an item is held or moves.
    void InteractMergeAll();
    // The merges a tap would make in the current tab now.
    int PendingMerges() const;
    bool IsShownOn(TabInventoryId id) const;

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    void Redraw();
    void OnCountChanged(const ActionEvents::RefreshInventoryCount&) { dirty_ = true; }

    TabInventoryId shown_ = TabInventoryId::None;
    bool dirty_ = true;
    engine::Subscription on_refresh_count_;
};
