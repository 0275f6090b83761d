// The inventory's tabs, node lists, counts and capacity, its start-up fill from the save, the
// opening of boxes and the queries the tutorial, the craft button and the tab bar use.
#include "game/items/inventory/inventory.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/compat/bit.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "game/core/data/game_config.h"
#include "game/core/events/action_events.h"
#include "game/core/motion/vector.h"
#include "game/core/save/user_data.h"
#include "game/core/state/contains.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/framework/pools/pool_fx.h"
#include "game/framework/pools/pool_global.h"
#include "game/items/inventory/box_gift.h"
#include "game/items/inventory/merge_rules.h"
#include "game/kit/messages/message_extension.h"
#include "game/kit/view_fit.h"
#include "game/sound/sound_manager.h"

namespace {
using NodeList = std::vector<engine::Ref<INode>>;

void PostRefreshCount(TabInventoryId id) {
    ActionExtension::PostActionEvent(ActionEvents::RefreshInventoryCount{id});
}

// A tab's place in the tab arrays; none for `None` or an unknown id.
std::optional<size_t> TabIndex(TabInventoryId id) {
    // Counts from Weapons, so the four kinds must have consecutive ids in the order of the tab
    // arrays. An id below Weapons gives a negative index and is refused.
    const auto index = static_cast<int32_t>(id) - static_cast<int32_t>(TabInventoryId::Weapons);
    if (index < 0 || index >= static_cast<int32_t>(std::size(kInventoryTabs))) return std::nullopt;
    return static_cast<size_t>(index);
}

// What the game's tables say of a kind: the pool of its items, its node count and the places
// gear adds (shared values), its base capacity and highest level (configuration).
struct TabRules {
    PoolEnums::PoolGlobalId item_pool;
    // These two point at the live shared numbers, while the two below name GameConfig members that
    // are read from its instance on each query. No copy is kept here that could go stale.
    int32_t* count;
    int32_t* added;
    int32_t GameConfig::*capacity;
    int32_t GameConfig::*max_level;
};

// Rows are picked by TabIndex, so they must stay in the order of the ids: weapons, armor, shield,
// trinket. An id that has a tab also has rules, and one without a tab has neither; callers rely on
// this when they dereference the result after GetTab succeeded.
const TabRules* RulesOf(TabInventoryId id) {
    using Pool = PoolEnums::PoolGlobalId;
    // Built on first use, once the shared values are bound.
    static const TabRules kRules[] = {
        {Pool::WeaponIcon, &Contains::Inventory_weapon_quantity,
         &Contains::Inventory_weapon_quantity_added, &GameConfig::max_weapons_in_inventory,
         &GameConfig::max_weapons_level},
        {Pool::ArmorIcon, &Contains::Inventory_armor_quantity,
         &Contains::Inventory_armor_quantity_added, &GameConfig::max_armor_in_inventory,
         &GameConfig::max_armor_level},
        {Pool::ShieldIcon, &Contains::Inventory_shield_quantity,
         &Contains::Inventory_shield_quantity_added, &GameConfig::max_shield_in_inventory,
         &GameConfig::max_shield_level},
        {Pool::TrinketIcon, &Contains::Inventory_trinket_quantity,
         &Contains::Inventory_trinket_quantity_added, &GameConfig::max_trinket_in_inventory,
         &GameConfig::max_trinket_level},
    };
    const std::optional<size_t> index = TabIndex(id);
    return index ? &kRules[*index] : nullptr;
}

// Compares the node by address and erases one entry. A node that is not in the list changes
// nothing.
void RemoveFrom(NodeList& list, const INode* node) {
    auto found = std::find_if(list.begin(), list.end(),
                              [node](const engine::Ref<INode>& n) { return n.get() == node; });
    if (found != list.end()) list.erase(found);
}

// Each node that is loaded draws its place from the shared random numbers, so reordering these ids
// changes where nodes land in a seeded run.
constexpr TabInventoryId kLoadOrder[] = {TabInventoryId::Weapons, TabInventoryId::Trinket,
                                         TabInventoryId::Shield, TabInventoryId::Armor};
constexpr TabInventoryId kRefreshOrder[] = {TabInventoryId::Shield, TabInventoryId::Armor,
                                            TabInventoryId::Weapons, TabInventoryId::Trinket};
}  // namespace

// Init must come first: it clears the counts and sets the region that GetFreePosition needs for
// the loaded nodes. The tab is chosen last, because Init hides every container and leaves no tab
// selected.
void Inventory::Awake() {
    Singleton<Inventory>::Awake();
    if (Instance.get() != this) return;  // a duplicate leaves the save to the first
    Init();
    InitEquipment();
    InitBox();
    SwitchTab(TabInventoryId::Weapons);
}

void Inventory::Init() {
    tab_inventory_id = TabInventoryId::None;
    for (InventoryTab& tab : tabs_) {
        tab.items.clear();
        tab.boxes.clear();
        if (tab.container) tab.container->SetActive(false);
    }
    // The counts are shared values that live outside this object, so they are reset here and then
    // raised again as each node is loaded.
    for (TabInventoryId id : kLoadOrder) *RulesOf(id)->count = 0;

    if (transform_region_top_left)
        position_region_top_left = transform_region_top_left->transform().position();
    if (transform_region_bottom_right) {
        position_region_bottom_right = transform_region_bottom_right->transform().position();
        // A tall screen's bottom bar hangs lower: the region reaches down with it.
        position_region_bottom_right.y -= ViewGrowth();
    }
    // The left and right limits come from the camera's width and replace the x of the two markers;
    // only their y is kept. With an aspect of 0.5, an orthographic size of 5 and a half node width
    // of 0.5, node centres may lie between x = -2 and 2, so a node's edge just reaches the
    // screen's edge.
    const engine::Camera* view = camera ? camera.get() : engine::Camera::main();
    const float half_view = engine::Camera::aspect() * (view ? view->orthographicSize : 0);
    position_region_top_left.x = half_width_item_grid - half_view;
    position_region_bottom_right.x = half_view - half_width_item_grid;
}

// Level 0 means nothing, so the range starts at 1. An unknown kind has a highest level of 0, and
// no level passes.
bool Inventory::IsLevelOfKind(int32_t level, TabInventoryId id) {
    return level >= 1 && level <= GetMaxLevel(id);
}

// Loading passes is_load, so nodes appear without the pop and are not written to the save a second
// time.
void Inventory::InitEquipment() {
    for (TabInventoryId id : kLoadOrder) {
        // Copied: creating a node with is_load never writes the list, but stay safe anyway.
        const std::vector<int32_t> levels = *UserData::Instance.GetEquipmentArrayLevel(id);
        for (int32_t level : levels) {
            // The limit is kMaxNodesPerTab and not GetCapacity, so a save that holds more than the
            // present capacity still loads up to this bound.
            if (GetCount(id) >= kMaxNodesPerTab) break;
            // An out-of-range level makes no node, but its entry stays in the saved list.
            if (IsLevelOfKind(level, id))
                InstanceEquipmentIcon(level, id, GetFreePosition(id), true);
        }
    }
    // Posted once per tab after everything is loaded, so listeners are not called for each node.
    for (TabInventoryId id : kRefreshOrder) PostRefreshCount(id);
}

// Runs after InitEquipment and shares its counts: items already loaded use up the places, and
// boxes get what is left under kMaxNodesPerTab.
void Inventory::InitBox() {
    for (TabInventoryId id : kLoadOrder) {
        const std::vector<int32_t> levels = *UserData::Instance.GetBoxArrayLevel(id);
        for (int32_t level : levels) {
            if (GetCount(id) >= kMaxNodesPerTab) break;
            if (IsLevelOfKind(level, id)) InstanceBox(level, id, GetFreePosition(id), true);
        }
    }
    for (TabInventoryId id : kRefreshOrder) PostRefreshCount(id);
}

InventoryTab* Inventory::GetTab(TabInventoryId id) {
    // The const overload does the lookup. Casting the const away is allowed because the tab
    // belongs to this object, which is not const here.
    return const_cast<InventoryTab*>(std::as_const(*this).GetTab(id));
}

const InventoryTab* Inventory::GetTab(TabInventoryId id) const {
    const std::optional<size_t> index = TabIndex(id);
    return index ? &tabs_[*index] : nullptr;
}

// Items and boxes together, as TakeNode raises the same number for both. An unknown id or None
// gives 0.
int32_t Inventory::GetCount(TabInventoryId id) {
    const TabRules* rules = RulesOf(id);
    return rules ? *rules->count : 0;
}

// The base from the configuration plus the places gear adds: 20 and 5 give 25.
int32_t Inventory::GetCapacity(TabInventoryId id) {
    const TabRules* rules = RulesOf(id);
    return rules ? GameConfig::Instance.*rules->capacity + *rules->added : 0;
}

int32_t Inventory::GetMaxLevel(TabInventoryId id) {
    const TabRules* rules = RulesOf(id);
    return rules ? GameConfig::Instance.*rules->max_level : 0;
}

NodeList* Inventory::GetItemList(TabInventoryId id) {
    InventoryTab* tab = GetTab(id);
    return tab ? &tab->items : nullptr;
}

NodeList* Inventory::GetBoxList(TabInventoryId id) {
    InventoryTab* tab = GetTab(id);
    return tab ? &tab->boxes : nullptr;
}

const NodeList* Inventory::GetItemList(TabInventoryId id) const {
    const InventoryTab* tab = GetTab(id);
    return tab ? &tab->items : nullptr;
}

const NodeList* Inventory::GetBoxList(TabInventoryId id) const {
    const InventoryTab* tab = GetTab(id);
    return tab ? &tab->boxes : nullptr;
}

void Inventory::SwitchTab(TabInventoryId id) {
    const InventoryTab* tab = GetTab(id);
    engine::GameObject* container = tab ? tab->container.get() : nullptr;
    // None leaves the current tab open; it does not close it.
    if (id == TabInventoryId::None) return;
    // The old container is hidden only when the tab really changes, so choosing the open tab again
    // does not switch it off and on.
    if (transform_tab && id != tab_inventory_id) transform_tab->SetActive(false);
    transform_tab = container;
    tab_inventory_id = id;
    if (container && !container->activeSelf()) container->SetActive(true);
}

namespace {
// A node from the pool, parented to its tab, counted and set at its level and place.
INode* TakeNode(PoolEnums::PoolGlobalId pool, engine::GameObject* container, int32_t* count,
                int32_t level, engine::Vector3 position) {
    // The node stays as the pool gives it while it is set up; the two callers activate it once it
    // is ready.
    engine::GameObject* object = PoolGlobalExtension::GetPool(pool, false);
    if (!object) return nullptr;
    INode* node = object->GetComponent<INode>();
    if (!node) {
        // An object without an INode goes back to its pool and is not counted.
        PoolGlobalExtension::SetPool(pool, object);
        return nullptr;
    }
    if (container) object->transform().SetParent(&container->transform());
    // The count rises only once a node is certain, so a failed call leaves it unchanged. The
    // caller adds the node to a list.
    ++*count;
    node->Init(level);
    // Both places are set: the resting one for hit tests and the drawn one for the eye. They
    // differ only once the node is dragged.
    node->SetPosition(position.xy());
    node->SetRendererPosition(position);
    return node;
}
}  // namespace

// Does not check the capacity; that is up to the caller. Returns null, with count, lists and save
// unchanged, when the id has no tab or the pool gives no node.
INode* Inventory::InstanceEquipmentIcon(int32_t level, TabInventoryId id, engine::Vector3 position,
                                        bool is_load) {
    const InventoryTab* tab = GetTab(id);
    if (!tab) return nullptr;
    const TabRules& rules = *RulesOf(id);
    INode* node = TakeNode(rules.item_pool, tab->container.get(), rules.count, level, position);
    if (!node) return nullptr;
    node->SetBusy(false);
    if (!is_load) node->FxInit();
    node->gameObject().SetActive(true);
    // Needs the level that TakeNode has set, since the save entry is made from the node's own
    // level.
    SetItemInTab(node, id, is_load);
    return node;
}

// A box takes a place in the same count as the tab's items. It is marked busy, where an item is
// not.
INode* Inventory::InstanceBox(int32_t level, TabInventoryId id, engine::Vector3 position,
                              bool is_load) {
    const InventoryTab* tab = GetTab(id);
    if (!tab) return nullptr;
    INode* node = TakeNode(PoolEnums::PoolGlobalId::Box, tab->container.get(), RulesOf(id)->count,
                           level, position);
    if (!node) return nullptr;
    if (auto* box = dynamic_cast<GiftBox*>(node)) {
        box->SetTab(id);
        // Bound each time a box is taken, so a pooled box reports to this inventory whatever it
        // was bound to before.
        box->on_open = engine::Callback<GiftBox&>::Bind(this, &Inventory::OpenBox);
    }
    node->SetBusy(true);
    if (!is_load) node->FxInit();
    node->gameObject().SetActive(true);
    SetBoxInTab(node, id, is_load);
    return node;
}

// False when no tab is open or the open one is full, in which case the player has already been
// shown a message. The box always goes to the open tab.
bool Inventory::AddBox(int32_t level) {
    const TabInventoryId tab = tab_inventory_id;
    if (tab == TabInventoryId::None || NoticeMaxEquipmentInInventory()) return false;
    // An empty box pool still counts: the box is asked for, none appears.
    InstanceBox(level, tab, GetFreePosition(tab), false);
    PostRefreshCount(tab);
    return true;
}

// The tab and place are copied first because the box goes back to its pool before the end. The
// capacity is not checked, since the exchange leaves the count as it was: with 5 nodes, creating
// the item makes 6 and DecreaseCountInventory brings it back to 5.
void Inventory::OpenBox(GiftBox& box) {
    const TabInventoryId tab = box.tab;
    const engine::Vector3 p = box.GetRendererPosition();
    // The box stays, closed, unless its item exists: opening never loses it.
    if (!InstanceEquipmentIcon(box.GetLevel(), tab, p, false)) return;
    // Must run before the box returns to its pool: the save entry to remove is found by the box's
    // level.
    RemoveBoxInTab(&box, tab);
    ++boxes_opened;
    // The item takes over the box's place in the count.
    DecreaseCountInventory(tab);
    if (engine::GameObject* fx = PoolFxExtension::GetPool(PoolEnums::PoolFxId::fx_unbox, false)) {
        fx->transform().SetPosition(p);
        fx->SetActive(true);
    }
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_UnBox);
    box.ReturnToPools();
    PostRefreshCount(tab);
}

// On load the level is already in the save, so only the list grows; otherwise the two grow
// together.
void Inventory::SetItemInTab(INode* node, TabInventoryId id, bool is_load) {
    NodeList* list = GetItemList(id);
    if (!node || !list) return;
    list->emplace_back(node);
    if (!is_load) UserData::Instance.SetEquipment(node->GetLevel(), id);
}

void Inventory::SetBoxInTab(INode* node, TabInventoryId id, bool is_load) {
    NodeList* list = GetBoxList(id);
    if (!node || !list) return;
    list->emplace_back(node);
    if (!is_load) UserData::Instance.SetBox(node->GetLevel(), id);
}

// Takes the node out of the list and its level out of the save, but leaves the count and the node
// itself alone. A caller that gets rid of an item must also call DecreaseCountInventory and return
// the node to its pool.
void Inventory::RemoveItemInTab(INode* node, TabInventoryId id) {
    NodeList* list = GetItemList(id);
    if (!node || !list) return;
    RemoveFrom(*list, node);
    UserData::Instance.RemoveEquipment(node->GetLevel(), id);
}

// Changes the list only: the level stays in the save and the count is not lowered.
void Inventory::DropFromTab(INode* node, TabInventoryId id) {
    if (NodeList* list = GetItemList(id); node && list) RemoveFrom(*list, node);
}

void Inventory::RemoveBoxInTab(INode* node, TabInventoryId id) {
    NodeList* list = GetBoxList(id);
    if (!node || !list) return;
    RemoveFrom(*list, node);
    UserData::Instance.RemoveBox(node->GetLevel(), id);
}

// Lowers the number without telling listeners; OpenBox posts the refresh itself once it has
// finished. It has no lower limit, so call it once for each node that leaves.
void Inventory::DecreaseCountInventory(TabInventoryId id) {
    if (const TabRules* rules = RulesOf(id)) --*rules->count;
}

// More than a query: when the open tab is full it also shows a message, so IsTabFullItem is the
// one to use for a silent check. The two differ for None, which is not full here but counts as
// full there.
bool Inventory::NoticeMaxEquipmentInInventory() {
    const TabInventoryId tab = tab_inventory_id;
    if (tab == TabInventoryId::None) return false;
    if (GetCount(tab) < GetCapacity(tab)) return false;
    if (CanMergeIn(tab)) {
        MessageExtension::MessageFullInventory(tab);
        return true;
    }
    MessageExtension::MessageDeadEndInventory(tab);
    // The dead end is reported with the resting place of the lowest item, or with no place when
    // the tab holds only boxes. The comparison is strict, so the first of equals is kept: levels
    // 3, 2, 2 pick the second item.
    std::optional<engine::Vector3> lowest;
    int32_t lowest_level = 0;
    for (const auto& node : *GetItemList(tab))
        if (node && (!lowest || node->GetLevel() < lowest_level)) {
            lowest = engine::Vector3(node->GetPosition());
            lowest_level = node->GetLevel();
        }
    on_dead_end.Invoke(lowest);
    return true;
}

// Boxes count by their level because each opens into an item of that level, and the worn item
// takes part too. A full tab of closed boxes is therefore not a dead end if their contents could
// merge.
bool Inventory::CanMergeIn(TabInventoryId id) const {
    const NodeList* items = GetItemList(id);
    const NodeList* boxes = GetBoxList(id);
    if (!items || !boxes) return false;
    std::vector<int32_t> levels;
    levels.reserve(items->size() + boxes->size());
    for (const NodeList* list : {items, boxes})
        for (const auto& node : *list)
            if (node) levels.push_back(node->GetLevel());
    const int32_t* worn = UserData::Instance.GetEquippedCharLevel(id);
    return MergeRules::AnyMerge(levels, worn ? *worn : 0, GetMaxLevel(id));
}

// Finds the node whose rectangle contains the point. `skip` leaves one node out, so that a dragged
// node need not find itself.
INode* Inventory::GetItemWithPosition(engine::Vector3 p, TabInventoryId id,
                                      const INode* skip) const {
    return NodeWithin(p, id, {half_width_item_grid, half_height_item_grid}, skip);
}

// The reach decides what is asked: half a node's size tests a point against a node, a whole size
// tests whether a node centred on the point would overlap another. Boxes are searched first and
// win where they overlap an item; within a list the earlier node wins. Resting places are
// compared, not drawn ones.
INode* Inventory::NodeWithin(engine::Vector3 p, TabInventoryId id, engine::Vector2 reach,
                             const INode* skip) const {
    const NodeList* boxes = GetBoxList(id);
    const NodeList* items = GetItemList(id);
    if (!boxes || !items) return nullptr;
    for (const NodeList* list : {boxes, items})
        for (const auto& node : *list) {
            if (!node || node.get() == skip) continue;
            const engine::Vector2 at = node->GetPosition();
            if (std::fabs(p.x - at.x) < reach.x && std::fabs(p.y - at.y) < reach.y)
                return node.get();
        }
    return nullptr;
}

bool Inventory::IsPositionInRangeGrid(engine::Vector3 p) const {
    return p.x > position_region_top_left.x && p.x < position_region_bottom_right.x &&
           p.y > position_region_bottom_right.y && p.y < position_region_top_left.y;
}

// Any point of the region, whether or not a node already lies there; GetFreePosition is the one
// that avoids nodes.
engine::Vector3 Inventory::GetRandomPosition() const {
    const float x =
        engine::Random::Range(position_region_top_left.x, position_region_bottom_right.x);
    const float y =
        engine::Random::Range(position_region_top_left.y, position_region_bottom_right.y);
    return {x, y, 0};
}

// Tries random places first, then a search for an exact gap, and finally accepts an overlap, so
// the caller always gets a place. Each call takes exactly two shared random numbers, however many
// tries it needs.
engine::Vector3 Inventory::GetFreePosition(TabInventoryId id) const {
    // Two nodes overlap when their centres are closer than a node's size on both axes.
    const engine::Vector2 size{2 * half_width_item_grid, 2 * half_height_item_grid};
    const engine::Vector2 low{position_region_top_left.x + kPlacementMargin,
                              position_region_bottom_right.y + kPlacementMargin};
    // In a region narrower than two margins the upper limit would fall below the lower one; the
    // max then makes both equal and every draw gives that one value.
    const engine::Vector2 high{std::max(low.x, position_region_bottom_right.x - kPlacementMargin),
                               std::max(low.y, position_region_top_left.y - kPlacementMargin)};
    const float x = engine::Random::Range(low.x, high.x);
    const float y = engine::Random::Range(low.y, high.y);
    const engine::Vector3 first{x, y, 0};
    // Redraws are keyed on the first draw and take nothing from the shared random numbers: a
    // seeded run's fights and drops stay as they were.
    const uint64_t key = (uint64_t{engine::compat::bit_cast<uint32_t>(first.x)} << 32) |
                         engine::compat::bit_cast<uint32_t>(first.y);
    const auto along = [&](float from, float to, uint64_t k) {
        return from + (to - from) * engine::Random::ValueFromKey(k);
    };
    engine::Vector3 p = first;
    for (int draw = 1; draw < kPlacementDraws && NodeWithin(p, id, size, nullptr); ++draw) {
        // Each redraw uses two keys of its own: the first takes key + 2 and key + 3, the second
        // key + 4 and key + 5. The same first draw therefore leads to the same sequence of places.
        const uint64_t k = key + 2 * static_cast<uint64_t>(draw);
        p = {along(low.x, high.x, k), along(low.y, high.y, k + 1), 0};
    }
    // The loop also ends when its draws run out, so the last place has to be tested once more.
    if (!NodeWithin(p, id, size, nullptr)) return p;
    // Searches around the first draw, not the last, and falls back on the last when the region has
    // no gap.
    return ClearSpotNear(first, id, low, high).value_or(p);
}

// Returns the clear spot closest to `near`, or nothing when every candidate overlaps a node. All
// candidates lie within `low` and `high`.
std::optional<engine::Vector3> Inventory::ClearSpotNear(engine::Vector3 near, TabInventoryId id,
                                                        engine::Vector2 low,
                                                        engine::Vector2 high) const {
    // Any clear spot can slide left and down until an edge or a node stops it, so one stands
    // where each axis meets the low edge or a node's far side: those are the only places tried.
    const engine::Vector2 size{2 * half_width_item_grid, 2 * half_height_item_grid};
    // Touching counts as clear, whatever the rounding of the sums.
    constexpr float kTouch = 1e-3f;
    // For nodes 1 wide, a neighbour exactly 1 away could come out as 0.9999999 after rounding and
    // count as an overlap. A reach of 0.999 lets it pass.
    const engine::Vector2 reach{size.x - kTouch, size.y - kTouch};
    // The low edge is always a candidate, so an empty tab yields the low corner.
    std::vector<float> xs{low.x}, ys{low.y};
    for (const NodeList* list : {GetBoxList(id), GetItemList(id)}) {
        if (!list) continue;
        for (const auto& node : *list) {
            if (!node) continue;
            const engine::Vector2 at = node->GetPosition();
            // A place that passes the high edge by no more than kTouch is pulled back onto it.
            // With the edge at 1.9, a candidate at 1.9005 becomes 1.9; it is then 0.9995 from its
            // neighbour, which the shortened reach still accepts.
            if (const float x = at.x + size.x; x <= high.x + kTouch)
                xs.push_back(std::min(x, high.x));
            if (const float y = at.y + size.y; y <= high.y + kTouch)
                ys.push_back(std::min(y, high.y));
        }
    }
    std::optional<engine::Vector3> best;
    float best_distance = 0;
    // With n nodes there are up to n + 1 values on each axis, and every pair is tested against the
    // nodes. The work grows with the cube of n, which is why GetFreePosition comes here only after
    // its random draws have failed.
    for (float x : xs)
        for (float y : ys) {
            const engine::Vector3 spot{x, y, 0};
            if (NodeWithin(spot, id, reach, nullptr)) continue;
            // Squared distances are enough to compare; on a tie the spot found first stays.
            const float distance = (x - near.x) * (x - near.x) + (y - near.y) * (y - near.y);
            if (!best || distance < best_distance) best = spot, best_distance = distance;
        }
    return best;
}

// Nodes lie in the plane z = 0, so the depth of the converted point is dropped. Without any camera
// the screen point comes back unchanged.
engine::Vector3 Inventory::ConvertTouchToPoint(engine::Vector3 screen) const {
    const engine::Camera* view = camera ? camera.get() : engine::Camera::main();
    if (!view) return screen;
    engine::Vector3 world = view->ScreenToWorldPoint(screen);
    world.z = 0;
    return world;
}

engine::Vector3 Inventory::ConvertScreenTouchToPoint() const {
    return ConvertTouchToPoint(engine::Input::mousePosition());
}

std::shared_ptr<engine::Sprite> Inventory::ItemIcon(TabInventoryId id, int32_t level) const {
    // The id must be one of the four kinds, because the tab is used without a null check. The four
    // getters below pass constants.
    return ItemSprite(sprites, GetTab(id)->icons, level);
}

std::shared_ptr<engine::Sprite> Inventory::GetWeaponIcon(int32_t level) const {
    return ItemIcon(TabInventoryId::Weapons, level);
}

std::shared_ptr<engine::Sprite> Inventory::GetArmorIcon(int32_t level) const {
    return ItemIcon(TabInventoryId::Armor, level);
}

std::shared_ptr<engine::Sprite> Inventory::GetShieldIcon(int32_t level) const {
    return ItemIcon(TabInventoryId::Shield, level);
}

std::shared_ptr<engine::Sprite> Inventory::GetTrinketIcon(int32_t level) const {
    return ItemIcon(TabInventoryId::Trinket, level);
}

// `index` is a place in the tab's item list, not the node's own GetIndex. It shifts when an
// earlier item leaves, so do not keep it across changes.
INode* Inventory::GetEquipments(int32_t index, TabInventoryId id) const {
    const NodeList* items = GetItemList(id);
    if (!items || index < 0 || index >= static_cast<int32_t>(items->size())) return nullptr;
    return (*items)[static_cast<size_t>(index)].get();
}

// With no tab open there is nowhere to put anything, so the answer is full.
bool Inventory::IsTabFullItem() const {
    if (tab_inventory_id == TabInventoryId::None) return true;
    return GetCount(tab_inventory_id) >= GetCapacity(tab_inventory_id);
}

// Only items count: a tab holding nothing but closed boxes answers false.
bool Inventory::IsTabHaveItem() const {
    const NodeList* items = GetItemList(tab_inventory_id);
    return items && !items->empty();
}

// Picks a random item of the open tab and so takes a shared random number, but not when the tab
// has no items. Callers must expect Vector3Null in that case.
engine::Vector3 Inventory::GetPositionAnItem() const {
    const NodeList* items = GetItemList(tab_inventory_id);
    if (!items || items->empty()) return Vector::Vector3Null;
    const auto pick = engine::Random::Range(0, static_cast<int>(items->size()));
    const INode* node = (*items)[static_cast<size_t>(pick)].get();
    return node ? engine::Vector3(node->GetPosition()) : Vector::Vector3Null;
}

// Nothing is drawn at random: the result is the first pair in list order. Levels 1, 3, 2, 3, 1
// give the two items of level 1, because the first item is compared with all later ones before the
// second gets its turn. Boxes are not considered.
std::optional<std::pair<engine::Vector3, engine::Vector3>>
Inventory::GetRandomPositionTwoItemInTabWithSameLevel() const {
    const NodeList* items = GetItemList(tab_inventory_id);
    if (!items || items->size() < 2) return std::nullopt;
    for (size_t i = 0; i < items->size(); ++i)
        for (size_t j = i + 1; j < items->size(); ++j) {
            const INode* a = (*items)[i].get();
            const INode* b = (*items)[j].get();
            if (a && b && a->GetLevel() == b->GetLevel())
                return std::make_pair(engine::Vector3(a->GetPosition()),
                                      engine::Vector3(b->GetPosition()));
        }
    return std::nullopt;
}

// Opens every box of the open tab through the same path as a press: TouchBusy calls on_open, which
// is bound to OpenBox. That changes the list during the loop, so the front is read afresh each
// time and no iterator is kept.
void Inventory::ForceUnboxInTab() {
    NodeList* boxes = GetBoxList(tab_inventory_id);
    if (!boxes) return;
    // Each opening takes the box out of the list; a box that fails to leave ends the loop.
    while (!boxes->empty()) {
        const size_t before = boxes->size();
        // A copy of the reference, since the list's own entry is erased while TouchBusy is still
        // running.
        engine::Ref<INode> first = boxes->front();
        if (first)
            first->TouchBusy();
        else
            boxes->erase(boxes->begin());
        // OpenBox leaves the box in place when no item can be made, for instance when the item
        // pool gives none. The size then stays the same, and without this check the loop would
        // never end.
        if (boxes->size() >= before) break;
    }
}
