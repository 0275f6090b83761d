// The inventory's node templates (one per item kind, and the box) and the register that keeps
// their pools filled.

#include <string>

#include "engine/assets/templates.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "game/art/art_library.h"
#include "game/core/flow/app_manager.h"
#include "game/framework/animation/fit_sprite_render.h"
#include "game/framework/pools/pool_global.h"
#include "game/framework/template_keys.h"
#include "game/items/equipment/equipment_items.h"
#include "game/items/inventory/box_gift.h"
#include "game/items/inventory/inventory_layout.h"
#include "game/items/inventory/inventory_parts.h"

namespace {

using PoolId = PoolEnums::PoolGlobalId;

// Enough for a full tab of every kind with the places gear can add; more are made on demand.
constexpr int32_t kPrewarm = 8;

// A node: its own transform is where it rests, the icon child carries the look and the pop.
// The fitter works in the sprite's own pixels: the box is the drawn size at the art's density.
engine::Vector2 FitBox(const char* sample_sprite) {
    const auto sample = ArtLibrary::GetSprite(sample_sprite);
    const float pixels_per_unit = sample && sample->pixelsPerUnit > 0 ? sample->pixelsPerUnit : 20;
    const float side = InventoryParts::kNodeDraw * pixels_per_unit;
    return {side, side};
}

template <class Node>
Node& MakeNode(engine::Transform* parent, const char* name, const char* sample_sprite) {
    engine::GameObject& root = engine::CreateGameObject(name, parent);
    engine::GameObject& look = engine::CreateGameObject("Icon", &root.transform());
    auto& renderer = look.AddComponent<engine::SpriteRenderer>();
    renderer.sortingOrder = InventoryParts::kNodeOrder;
    auto& fit = look.AddComponent<FitSpriteRender>();
    fit.size = FitBox(sample_sprite);
    Node& node = root.AddComponent<Node>();
    node.icon = &renderer;
    node.fitSprite = &fit;
    return node;
}

// The plate and the number over an item's icon, on the node itself: the icon's pop and fit
// scale the icon only.
engine::WorldText& MakeLevelLabel(engine::Transform& node) {
    using namespace InventoryParts;
    engine::GameObject& plate = engine::CreateGameObject("LevelPlate", &node);
    plate.transform().localPosition = {kLevelLabelOffset.x, kLevelLabelOffset.y, 0};
    auto& backing = plate.AddComponent<engine::SpriteRenderer>();
    backing.sprite = ArtLibrary::GetSprite("level_plate");
    backing.sortingOrder = kLevelPlateOrder;
    auto& number = plate.AddComponent<engine::WorldText>();
    number.fontSize = kLevelTextSize;
    number.color = engine::Color::FromHex(kLevelTextColor);
    number.sortingOrder = kLevelTextOrder;
    return number;
}

template <class Node>
void RegisterItem(PoolId id, const char* name, const char* sample_sprite) {
    engine::Templates::Register(
        TemplateKeys::Global(id),
        [name, sample_sprite](engine::Transform* parent) -> engine::GameObject& {
            Node& node = MakeNode<Node>(parent, name, sample_sprite);
            node.level_label = &MakeLevelLabel(node.transform());
            return node.gameObject();
        });
}

}  // namespace

void RegisterInventoryTemplates() {
    RegisterItem<EWeapons>(PoolId::WeaponIcon, "WeaponIcon", "weapon_01");
    RegisterItem<EArmor>(PoolId::ArmorIcon, "ArmorIcon", "armor_01");
    RegisterItem<EShield>(PoolId::ShieldIcon, "ShieldIcon", "shield_01");
    RegisterItem<ETrinket>(PoolId::TrinketIcon, "TrinketIcon", "trinket_01");
    engine::Templates::Register(
        TemplateKeys::Global(PoolId::Box), [](engine::Transform* parent) -> engine::GameObject& {
            GiftBox& box = MakeNode<GiftBox>(parent, "Box", "item_box");
            auto& pooled = box.gameObject().AddComponent<PoolGlobalComponent>();
            pooled.id = PoolId::Box;
            box.pool_component = &pooled;
            box.SetIcon(ArtLibrary::GetSprite("item_box"));
            return box.gameObject();
        });
}

namespace InventoryParts {

void MakeNodePools(engine::Transform& parent) {
    RegisterInventoryTemplates();
    engine::GameObject& holder = engine::CreateGameObject("PoolGlobalRegisterInventory", &parent);
    auto& reg = holder.AddComponent<PoolGlobalRegister>();
    for (PoolId id : {PoolId::WeaponIcon, PoolId::ArmorIcon, PoolId::ShieldIcon,
                      PoolId::TrinketIcon, PoolId::Box})
        reg.poolData.push_back({.PoolGlobalId = id,
                                .poolTemplate = TemplateKeys::Global(id),
                                .quantity = kPrewarm,
                                .IsExpand = true});
}

SpriteLookup ArtLookup() {
    return [](const std::string& name) { return ArtLibrary::GetSprite(name); };
}

EquipmentIcon IconTable(TabInventoryId kind) {
    if (AppManager::IsGameDataLoaded())
        if (const EquipmentIcon* table = AppManager::Data().GetEquipmentIcon(kind)) return *table;
    static constexpr const char* kPrefix[] = {"", "weapon_", "armor_", "shield_", "trinket_"};
    const auto index = static_cast<int32_t>(kind);
    EquipmentIcon table;
    table.id = index;
    table.PrefixName = index >= 1 && index <= 4 ? kPrefix[index] : "";
    return table;
}

}  // namespace InventoryParts
