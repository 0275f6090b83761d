// The inventory: four tabs of item and box nodes resting at free places in one region, their
// counts and capacity, the queries other systems use and the one-finger touch handling.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "game/core/data/icon_tables.h"
#include "game/core/data/tab_inventory_id.h"
#include "game/framework/singleton.h"
#include "game/items/equipment/item_icons.h"
#include "game/items/inventory/inode.h"

class UIMid;
class UIInventory;

class Inventory : public Singleton<Inventory> {
  public:
    // The most nodes a tab builds from the save, items first, then boxes. Play reaches at most
    // a tab's capacity with every slot gear bought (4 + 8) and one item out of its slot; a save
    // holding more keeps the rest in its lists, untouched, and they are not shown.
    static constexpr int32_t kMaxNodesPerTab = 64;

    // Scene data.
    float half_width_item_grid = 0.5f;
    float half_height_item_grid = 0.5f;
    engine::Ref<engine::GameObject> transform_region_top_left;
    engine::Ref<engine::GameObject> transform_region_bottom_right;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> transform_tab_weapon;
    engine::Ref<engine::GameObject> transform_tab_armor;
    engine::Ref<engine::GameObject> transform_tab_shield;
    engine::Ref<engine::GameObject> transform_tab_trinket;
    EquipmentIcon weapon_icons;
    EquipmentIcon armor_icons;
    EquipmentIcon shield_icons;
    EquipmentIcon trinket_icons;
    SpriteLookup sprites;
    engine::Ref<UIMid> _UiMid;
    engine::Ref<UIInventory> _UiInventory;

    // State.
    engine::Ref<engine::GameObject> transform_tab;
    bool is_update = false;
    bool is_ready = false;
    bool isHoldItem = false;
    bool isFromBags = false;
    bool is_touch_begin = false;
    bool is_touch_drag = false;
    TabInventoryId tab_inventory_id = TabInventoryId::None;
    std::vector<engine::Ref<INode>> weapons, armor, shield, trinket;
    std::vector<engine::Ref<INode>> weapons_box, armor_box, shield_box, trinket_box;
    engine::Ref<INode> nodeHold;
    engine::Ref<INode> target_node;
    engine::Vector3 begin_position;
    engine::Vector3 drag_position;
    engine::Vector3 offset_position;
    engine::Vector3 position_region_top_left;
    engine::Vector3 position_region_bottom_right;

    void SwitchTab(TabInventoryId id);
    INode* InstanceEquipmentIcon(int32_t level, TabInventoryId id, engine::Vector3 position,
                                 bool is_load);
    INode* InstanceBox(int32_t level, TabInventoryId id, engine::Vector3 position, bool is_load);
    void SetItemInTab(INode* node, TabInventoryId id, bool is_load);
    void SetBoxInTab(INode* node, TabInventoryId id, bool is_load);
    void RemoveItemInTab(INode* node, TabInventoryId id);
    void RemoveBoxInTab(INode* node, TabInventoryId id);
    void DecreaseCountInventory(TabInventoryId id);
    bool NoticeMaxEquipmentInInventory();
    // The node under `p` in tab `id`, boxes first; `skip` (the node in hand) is never found.
    INode* GetItemWithPosition(engine::Vector3 p, TabInventoryId id,
                               const INode* skip = nullptr) const;
    bool IsPositionInRangeGrid(engine::Vector3 p) const;
    // Draws at most this many places for a new node before it takes an overlapping one.
    static constexpr int kPlacementDraws = 32;
    // A random place in the region clear of every node of tab `id`; when all kPlacementDraws
    // draws overlap one (a crowded region), the last draw. Only the first draw comes from the
    // shared random numbers.
    engine::Vector3 GetFreePosition(TabInventoryId id) const;
    engine::Vector3 ConvertTouchToPoint(engine::Vector3 screen) const;
    engine::Vector3 ConvertScreenTouchToPoint() const;
    std::shared_ptr<engine::Sprite> GetWeaponIcon(int32_t level) const;
    std::shared_ptr<engine::Sprite> GetArmorIcon(int32_t level) const;
    std::shared_ptr<engine::Sprite> GetShieldIcon(int32_t level) const;
    std::shared_ptr<engine::Sprite> GetTrinketIcon(int32_t level) const;
    INode* GetEquipments(int32_t index, TabInventoryId id) const;
    void SetUIEquipment(UIMid* ui);
    TabInventoryId GetTabId() const { return tab_inventory_id; }
    // The kind of the item held (a box is no item), or None while nothing is.
    TabInventoryId HeldItemKind() const;
    bool IsTabFullItem() const;
    bool IsTabHaveItem() const;
    engine::Vector3 GetPositionAnItem() const;
    std::optional<std::pair<engine::Vector3, engine::Vector3>>
    GetRandomPositionTwoItemInTabWithSameLevel() const;
    void ForceUnboxInTab();
    bool InstanceCraftItem();

    // A tab's live item or box list; none for `None`.
    std::vector<engine::Ref<INode>>* GetItemList(TabInventoryId id);
    std::vector<engine::Ref<INode>>* GetBoxList(TabInventoryId id);
    const std::vector<engine::Ref<INode>>* GetItemList(TabInventoryId id) const;
    const std::vector<engine::Ref<INode>>* GetBoxList(TabInventoryId id) const;
    // Node count and capacity (base plus gear slots) of a tab; 0 for `None`.
    static int32_t GetCount(TabInventoryId id);
    static int32_t GetCapacity(TabInventoryId id);
    static int32_t GetMaxLevel(TabInventoryId id);

  protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

  private:
    void Init();
    void InitEquipment();
    void InitBox();
    engine::GameObject* GetTabContainer(TabInventoryId id) const;
    engine::Vector3 GetRandomPosition() const;
    // The first node of tab `id`, boxes first, whose centre is nearer `p` than `reach` on both
    // axes, `skip` aside.
    INode* NodeWithin(engine::Vector3 p, TabInventoryId id, engine::Vector2 reach,
                      const INode* skip) const;
    static int32_t* CountOf(TabInventoryId id);

    // Touch handling.
    void TouchBegin(engine::Vector3 point);
    void TouchDrag(engine::Vector3 point);
    void TouchRelease(engine::Vector3 point);
    void ReleaseOnFreeSpace();
    void ReleaseOnItem();
    void PlaceHeld();
    void DeleteHeld();
    void EquipHeld();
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
    // Out of the tab's node list only; the save is left as it is.
    void DropFromTab(INode* node, TabInventoryId id);
    void SwitchBothTabs(TabInventoryId id);
};
