// The inventory's tabs, node lists, counts and capacity, its start-up fill from the save and
// the queries the tutorial, the craft button and the tab bar use.
#include "game/items/inventory/inventory.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "engine/compat/bit.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "game/core/data/game_config.h"
#include "game/core/motion/vector.h"
#include "game/core/save/user_data.h"
#include "game/core/state/contains.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/framework/pools/pool_global.h"
#include "game/items/equipment/ui_mid.h"
#include "game/items/inventory/box_gift.h"
#include "game/kit/messages/message_extension.h"

namespace {
using NodeList = std::vector<engine::Ref<INode>>;

void PostRefreshCount(TabInventoryId id) {
    ActionExtension::PostActionEvent(ActionEnums::ActionID::RefreshInventoryCount, std::any(id));
}

PoolEnums::PoolGlobalId ItemPool(TabInventoryId id) {
    switch (id) {
        case TabInventoryId::Weapons:
            return PoolEnums::PoolGlobalId::WeaponIcon;
        case TabInventoryId::Armor:
            return PoolEnums::PoolGlobalId::ArmorIcon;
        case TabInventoryId::Shield:
            return PoolEnums::PoolGlobalId::ShieldIcon;
        case TabInventoryId::Trinket:
            return PoolEnums::PoolGlobalId::TrinketIcon;
        case TabInventoryId::None:
            break;
    }
    return PoolEnums::PoolGlobalId::None;
}

void RemoveFrom(NodeList& list, const INode* node) {
    auto found = std::find_if(list.begin(), list.end(),
                              [node](const engine::Ref<INode>& n) { return n.get() == node; });
    if (found != list.end()) list.erase(found);
}

constexpr TabInventoryId kLoadOrder[] = {TabInventoryId::Weapons, TabInventoryId::Trinket,
                                         TabInventoryId::Shield, TabInventoryId::Armor};
constexpr TabInventoryId kRefreshOrder[] = {TabInventoryId::Shield, TabInventoryId::Armor,
                                            TabInventoryId::Weapons, TabInventoryId::Trinket};
}  // namespace

void Inventory::Awake() {
    Singleton<Inventory>::Awake();
    if (Instance.get() != this) return;  // a duplicate leaves the save to the first
    Init();
    InitEquipment();
    InitBox();
    SwitchTab(TabInventoryId::Weapons);
}

void Inventory::Init() {
    isHoldItem = isFromBags = is_touch_begin = is_touch_drag = false;
    tab_inventory_id = TabInventoryId::None;
    for (NodeList* list :
         {&weapons, &armor, &shield, &trinket, &weapons_box, &armor_box, &shield_box, &trinket_box})
        list->clear();
    nodeHold = nullptr;
    target_node = nullptr;
    for (auto* tab : {&transform_tab_weapon, &transform_tab_armor, &transform_tab_shield,
                      &transform_tab_trinket})
        if (*tab) (*tab)->SetActive(false);
    for (TabInventoryId id : kLoadOrder) *CountOf(id) = 0;

    if (transform_region_top_left)
        position_region_top_left = transform_region_top_left->transform().position();
    if (transform_region_bottom_right)
        position_region_bottom_right = transform_region_bottom_right->transform().position();
    const engine::Camera* view = camera ? camera.get() : engine::Camera::main();
    const float half_view = engine::Camera::aspect() * (view ? view->orthographicSize : 0);
    position_region_top_left.x = half_width_item_grid - half_view;
    position_region_bottom_right.x = half_view - half_width_item_grid;
    is_ready = true;
}

void Inventory::InitEquipment() {
    for (TabInventoryId id : kLoadOrder) {
        // Copied: creating a node with is_load never writes the list, but stay safe anyway.
        const std::vector<int32_t> levels = *UserData::Instance.GetEquipmentArrayLevel(id);
        for (int32_t level : levels) {
            if (GetCount(id) >= kMaxNodesPerTab) break;
            if (level >= 1) InstanceEquipmentIcon(level, id, GetFreePosition(id), true);
        }
    }
    for (TabInventoryId id : kRefreshOrder) PostRefreshCount(id);
}

void Inventory::InitBox() {
    for (TabInventoryId id : kLoadOrder) {
        const std::vector<int32_t> levels = *UserData::Instance.GetBoxArrayLevel(id);
        for (int32_t level : levels) {
            if (GetCount(id) >= kMaxNodesPerTab) break;
            if (level >= 1) InstanceBox(level, id, GetFreePosition(id), true);
        }
    }
    for (TabInventoryId id : kRefreshOrder) PostRefreshCount(id);
}

engine::GameObject* Inventory::GetTabContainer(TabInventoryId id) const {
    return SelectByTab(id, transform_tab_weapon.get(), transform_tab_armor.get(),
                       transform_tab_shield.get(), transform_tab_trinket.get());
}

int32_t* Inventory::CountOf(TabInventoryId id) {
    return SelectByTab(id, &Contains::Inventory_weapon_quantity,
                       &Contains::Inventory_armor_quantity, &Contains::Inventory_shield_quantity,
                       &Contains::Inventory_trinket_quantity);
}

int32_t Inventory::GetCount(TabInventoryId id) {
    const int32_t* count = CountOf(id);
    return count ? *count : 0;
}

int32_t Inventory::GetCapacity(TabInventoryId id) {
    const GameConfig& config = GameConfig::Instance;
    switch (id) {
        case TabInventoryId::Weapons:
            return config.max_weapons_in_inventory + Contains::Inventory_weapon_quantity_added;
        case TabInventoryId::Armor:
            return config.max_armor_in_inventory + Contains::Inventory_armor_quantity_added;
        case TabInventoryId::Shield:
            return config.max_shield_in_inventory + Contains::Inventory_shield_quantity_added;
        case TabInventoryId::Trinket:
            return config.max_trinket_in_inventory + Contains::Inventory_trinket_quantity_added;
        case TabInventoryId::None:
            break;
    }
    return 0;
}

int32_t Inventory::GetMaxLevel(TabInventoryId id) {
    const GameConfig& config = GameConfig::Instance;
    const int32_t* level = SelectByTab(id, &config.max_weapons_level, &config.max_armor_level,
                                       &config.max_shield_level, &config.max_trinket_level);
    return level ? *level : 0;
}

NodeList* Inventory::GetItemList(TabInventoryId id) {
    return const_cast<NodeList*>(std::as_const(*this).GetItemList(id));
}

NodeList* Inventory::GetBoxList(TabInventoryId id) {
    return const_cast<NodeList*>(std::as_const(*this).GetBoxList(id));
}

const NodeList* Inventory::GetItemList(TabInventoryId id) const {
    return SelectByTab(id, &weapons, &armor, &shield, &trinket);
}

const NodeList* Inventory::GetBoxList(TabInventoryId id) const {
    return SelectByTab(id, &weapons_box, &armor_box, &shield_box, &trinket_box);
}

void Inventory::SwitchTab(TabInventoryId id) {
    engine::GameObject* container = GetTabContainer(id);
    if (id == TabInventoryId::None) return;
    if (transform_tab && id != tab_inventory_id) transform_tab->SetActive(false);
    transform_tab = container;
    tab_inventory_id = id;
    if (container && !container->activeSelf()) container->SetActive(true);
}

namespace {
// A node from the pool, parented to its tab, counted and set at its level and place.
INode* TakeNode(PoolEnums::PoolGlobalId pool, engine::GameObject* container, int32_t* count,
                int32_t level, engine::Vector3 position) {
    engine::GameObject* object = PoolGlobalExtension::GetPool(pool, false);
    if (!object) return nullptr;
    INode* node = object->GetComponent<INode>();
    if (!node) {
        PoolGlobalExtension::SetPool(pool, object);
        return nullptr;
    }
    if (container) object->transform().SetParent(&container->transform());
    ++*count;
    node->Init(level);
    node->SetPosition(position.xy());
    node->SetRendererPosition(position);
    return node;
}
}  // namespace

INode* Inventory::InstanceEquipmentIcon(int32_t level, TabInventoryId id, engine::Vector3 position,
                                        bool is_load) {
    if (id == TabInventoryId::None) return nullptr;
    INode* node = TakeNode(ItemPool(id), GetTabContainer(id), CountOf(id), level, position);
    if (!node) return nullptr;
    node->SetBusy(false);
    if (!is_load) node->FxInit();
    node->gameObject().SetActive(true);
    SetItemInTab(node, id, is_load);
    return node;
}

INode* Inventory::InstanceBox(int32_t level, TabInventoryId id, engine::Vector3 position,
                              bool is_load) {
    if (id == TabInventoryId::None) return nullptr;
    INode* node =
        TakeNode(PoolEnums::PoolGlobalId::Box, GetTabContainer(id), CountOf(id), level, position);
    if (!node) return nullptr;
    if (auto* box = dynamic_cast<GiftBox*>(node)) box->SetTab(id);
    node->SetBusy(true);
    if (!is_load) node->FxInit();
    node->gameObject().SetActive(true);
    SetBoxInTab(node, id, is_load);
    return node;
}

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

void Inventory::RemoveItemInTab(INode* node, TabInventoryId id) {
    NodeList* list = GetItemList(id);
    if (!node || !list) return;
    RemoveFrom(*list, node);
    UserData::Instance.RemoveEquipment(node->GetLevel(), id);
}

void Inventory::DropFromTab(INode* node, TabInventoryId id) {
    if (NodeList* list = GetItemList(id); node && list) RemoveFrom(*list, node);
}

void Inventory::RemoveBoxInTab(INode* node, TabInventoryId id) {
    NodeList* list = GetBoxList(id);
    if (!node || !list) return;
    RemoveFrom(*list, node);
    UserData::Instance.RemoveBox(node->GetLevel(), id);
}

void Inventory::DecreaseCountInventory(TabInventoryId id) {
    if (int32_t* count = CountOf(id)) --*count;
}

bool Inventory::NoticeMaxEquipmentInInventory() {
    if (tab_inventory_id == TabInventoryId::None) return false;
    if (GetCount(tab_inventory_id) < GetCapacity(tab_inventory_id)) return false;
    MessageExtension::MessageFullInventory(tab_inventory_id);
    return true;
}

INode* Inventory::GetItemWithPosition(engine::Vector3 p, TabInventoryId id,
                                      const INode* skip) const {
    return NodeWithin(p, id, {half_width_item_grid, half_height_item_grid}, skip);
}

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

engine::Vector3 Inventory::GetRandomPosition() const {
    const float x =
        engine::Random::Range(position_region_top_left.x, position_region_bottom_right.x);
    const float y =
        engine::Random::Range(position_region_top_left.y, position_region_bottom_right.y);
    return {x, y, 0};
}

engine::Vector3 Inventory::GetFreePosition(TabInventoryId id) const {
    // Two nodes overlap when their centres are closer than a node's size on both axes.
    const engine::Vector2 size{2 * half_width_item_grid, 2 * half_height_item_grid};
    const engine::Vector3 first = GetRandomPosition();
    // Redraws are keyed on the first draw and take nothing from the shared random numbers: a
    // seeded run's fights and drops stay as they were.
    const uint64_t key = (uint64_t{engine::compat::bit_cast<uint32_t>(first.x)} << 32) |
                         engine::compat::bit_cast<uint32_t>(first.y);
    const auto along = [&](float from, float to, uint64_t k) {
        return from + (to - from) * engine::Random::ValueFromKey(k);
    };
    engine::Vector3 p = first;
    for (int draw = 1; draw < kPlacementDraws && NodeWithin(p, id, size, nullptr); ++draw) {
        const uint64_t k = key + 2 * static_cast<uint64_t>(draw);
        p = {along(position_region_top_left.x, position_region_bottom_right.x, k),
             along(position_region_top_left.y, position_region_bottom_right.y, k + 1), 0};
    }
    return p;
}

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

std::shared_ptr<engine::Sprite> Inventory::GetWeaponIcon(int32_t level) const {
    return ItemSprite(sprites, weapon_icons, level);
}

std::shared_ptr<engine::Sprite> Inventory::GetArmorIcon(int32_t level) const {
    return ItemSprite(sprites, armor_icons, level);
}

std::shared_ptr<engine::Sprite> Inventory::GetShieldIcon(int32_t level) const {
    return ItemSprite(sprites, shield_icons, level);
}

std::shared_ptr<engine::Sprite> Inventory::GetTrinketIcon(int32_t level) const {
    return ItemSprite(sprites, trinket_icons, level);
}

INode* Inventory::GetEquipments(int32_t index, TabInventoryId id) const {
    const NodeList* items = GetItemList(id);
    if (!items || index < 0 || index >= static_cast<int32_t>(items->size())) return nullptr;
    return (*items)[static_cast<size_t>(index)].get();
}

void Inventory::SetUIEquipment(UIMid* ui) {
    if (!_UiMid) _UiMid = ui;
}

bool Inventory::IsTabFullItem() const {
    if (tab_inventory_id == TabInventoryId::None) return true;
    return GetCount(tab_inventory_id) >= GetCapacity(tab_inventory_id);
}

bool Inventory::IsTabHaveItem() const {
    const NodeList* items = GetItemList(tab_inventory_id);
    return items && !items->empty();
}

TabInventoryId Inventory::HeldItemKind() const {
    const INode* held = isHoldItem ? nodeHold.get() : nullptr;
    const NodeList* items = held ? GetItemList(tab_inventory_id) : nullptr;
    if (!items) return TabInventoryId::None;
    const bool is_item =
        std::any_of(items->begin(), items->end(),
                    [held](const engine::Ref<INode>& node) { return node == held; });
    return is_item ? tab_inventory_id : TabInventoryId::None;
}

engine::Vector3 Inventory::GetPositionAnItem() const {
    const NodeList* items = GetItemList(tab_inventory_id);
    if (!items || items->empty()) return Vector::Vector3Null;
    const auto pick = engine::Random::Range(0, static_cast<int>(items->size()));
    const INode* node = (*items)[static_cast<size_t>(pick)].get();
    return node ? engine::Vector3(node->GetPosition()) : Vector::Vector3Null;
}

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

void Inventory::ForceUnboxInTab() {
    NodeList* boxes = GetBoxList(tab_inventory_id);
    if (!boxes) return;
    // Each opening takes the box out of the list; a box that fails to leave ends the loop.
    while (!boxes->empty()) {
        const size_t before = boxes->size();
        engine::Ref<INode> first = boxes->front();
        if (first)
            first->TouchBusy();
        else
            boxes->erase(boxes->begin());
        if (boxes->size() >= before) break;
    }
}
