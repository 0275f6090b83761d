// The inventory: four tabs of item and box nodes resting at free places in one region, their
// counts and capacity, and the queries other systems use. The touch handling is InventoryTouch.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/callback_chain.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "game/core/data/tab_inventory_id.h"
#include "game/framework/singleton.h"
#include "game/items/equipment/item_icons.h"
#include "game/items/inventory/inode.h"
#include "game/items/inventory/inventory_tab.h"

class GiftBox;

class Inventory : public Singleton<Inventory> {
  public:
    // The most nodes a tab builds from the save, items first, then boxes. Play reaches at most
    // a tab's capacity with every slot gear bought (4 + 8) and one item out of its slot; a save
    // holding more keeps the rest in its lists, untouched, and they are not shown.
    static constexpr int32_t kMaxNodesPerTab = 64;
    // Boxes opened since the program started, for the simulator's rows.
    static inline int64_t boxes_opened = 0;

    // Scene data; each tab's container and icons are set through GetTab.
    float half_width_item_grid = 0.5f;
    float half_height_item_grid = 0.5f;
    engine::Ref<engine::GameObject> transform_region_top_left;
    engine::Ref<engine::GameObject> transform_region_bottom_right;
    engine::Ref<engine::Camera> camera;
    SpriteLookup sprites;

    // A craft was refused in a full tab where nothing can merge; the place of its lowest item
    // (none when it holds only boxes), the one to let go of.
    engine::CallbackChain<std::optional<engine::Vector3>> on_dead_end;

    // State.
    engine::Ref<engine::GameObject> transform_tab;
    TabInventoryId tab_inventory_id = TabInventoryId::None;
    engine::Vector3 position_region_top_left;
    engine::Vector3 position_region_bottom_right;

    // The tab of a kind; none for `None`.
    InventoryTab* GetTab(TabInventoryId id);
    const InventoryTab* GetTab(TabInventoryId id) const;

    void SwitchTab(TabInventoryId id);
    INode* InstanceEquipmentIcon(int32_t level, TabInventoryId id, engine::Vector3 position,
                                 bool is_load);
    INode* InstanceBox(int32_t level, TabInventoryId id, engine::Vector3 position, bool is_load);
    // A new box of `level` at a free place of the current tab, if the tab has room: a full tab
    // shows its no-space message instead. False when refused (full, or no current tab).
    bool AddBox(int32_t level);
    void SetItemInTab(INode* node, TabInventoryId id, bool is_load);
    void SetBoxInTab(INode* node, TabInventoryId id, bool is_load);
    void RemoveItemInTab(INode* node, TabInventoryId id);
    void RemoveBoxInTab(INode* node, TabInventoryId id);
    // Out of the tab's item list only; the save is left as it is.
    void DropFromTab(INode* node, TabInventoryId id);
    void DecreaseCountInventory(TabInventoryId id);
    // A full current tab says so (and whether nothing in it merges); false when it has room.
    bool NoticeMaxEquipmentInInventory();
    // Something in the tab can still merge: two items or boxes, or one onto the worn item.
    bool CanMergeIn(TabInventoryId id) const;
    // The node under `p` in tab `id`, boxes first; `skip` (the node in hand) is never found.
    INode* GetItemWithPosition(engine::Vector3 p, TabInventoryId id,
                               const INode* skip = nullptr) const;
    bool IsPositionInRangeGrid(engine::Vector3 p) const;
    // Draws at most this many places for a new node before it takes an overlapping one.
    static constexpr int kPlacementDraws = 32;
    // A new node's centre keeps this much more than half a node from the region's edges.
    static constexpr float kPlacementMargin = 0.15f;
    // A random place in the region, kPlacementMargin inside its edges, clear of every node of
    // tab `id`; when all kPlacementDraws draws overlap one, the clear spot nearest the first
    // draw, and only when none is left (a full region) the last draw. Only the first draw comes
    // from the shared random numbers.
    engine::Vector3 GetFreePosition(TabInventoryId id) const;
    engine::Vector3 ConvertTouchToPoint(engine::Vector3 screen) const;
    engine::Vector3 ConvertScreenTouchToPoint() const;
    std::shared_ptr<engine::Sprite> GetWeaponIcon(int32_t level) const;
    std::shared_ptr<engine::Sprite> GetArmorIcon(int32_t level) const;
    std::shared_ptr<engine::Sprite> GetShieldIcon(int32_t level) const;
    std::shared_ptr<engine::Sprite> GetTrinketIcon(int32_t level) const;
    INode* GetEquipments(int32_t index, TabInventoryId id) const;
    TabInventoryId GetTabId() const { return tab_inventory_id; }
    bool IsTabFullItem() const;
    bool IsTabHaveItem() const;
    engine::Vector3 GetPositionAnItem() const;
    std::optional<std::pair<engine::Vector3, engine::Vector3>>
    GetRandomPositionTwoItemInTabWithSameLevel() const;
    void ForceUnboxInTab();

    // A tab's live item or box list; none for `None`.
    std::vector<engine::Ref<INode>>* GetItemList(TabInventoryId id);
    std::vector<engine::Ref<INode>>* GetBoxList(TabInventoryId id);
    const std::vector<engine::Ref<INode>>* GetItemList(TabInventoryId id) const;
    const std::vector<engine::Ref<INode>>* GetBoxList(TabInventoryId id) const;
    // Node count and capacity (base plus gear slots) of a tab; 0 for `None`.
    static int32_t GetCount(TabInventoryId id);
    static int32_t GetCapacity(TabInventoryId id);
    static int32_t GetMaxLevel(TabInventoryId id);
    // Whether a saved level makes a node at the start: 1 up to the kind's table. One outside it
    // stays in the save all the same.
    static bool IsLevelOfKind(int32_t level, TabInventoryId id);

  protected:
    void Awake() override;

  private:
    void Init();
    void InitEquipment();
    void InitBox();
    engine::Vector3 GetRandomPosition() const;
    // The clear spot between `low` and `high` (centres) nearest `near`, if any is left.
    std::optional<engine::Vector3> ClearSpotNear(engine::Vector3 near, TabInventoryId id,
                                                 engine::Vector2 low, engine::Vector2 high) const;
    // The first node of tab `id`, boxes first, whose centre is nearer `p` than `reach` on both
    // axes, `skip` aside.
    INode* NodeWithin(engine::Vector3 p, TabInventoryId id, engine::Vector2 reach,
                      const INode* skip) const;
    std::shared_ptr<engine::Sprite> ItemIcon(TabInventoryId id, int32_t level) const;
    // A press on a box of a tab: an item of its level takes its place.
    void OpenBox(GiftBox& box);

    // In the order of kInventoryTabs.
    std::array<InventoryTab, 4> tabs_{
        InventoryTab(TabInventoryId::Weapons), InventoryTab(TabInventoryId::Armor),
        InventoryTab(TabInventoryId::Shield), InventoryTab(TabInventoryId::Trinket)};
};
