// An unopened item box in an inventory tab: a press opens it into an item of its level.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "game/core/data/tab_inventory_id.h"
#include "game/framework/pools/pool_global.h"
#include "game/items/inventory/inode.h"

class GiftBox final : public INode {
  public:
    // Scene data, set by the template.
    engine::Ref<PoolGlobalComponent> pool_component;
    TabInventoryId tab = TabInventoryId::None;
    // Set by the inventory that puts the box in a tab: it makes the item and takes the box back.
    engine::Callback<GiftBox&> on_open;

    void SetTab(TabInventoryId id) { tab = id; }
    void TouchBusy() override;
    void ReturnToPools() override;
};
