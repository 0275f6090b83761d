// A battle-less inventory scene for the inventory tests: pools of item and box nodes, the four
// tab containers, the equipment panel, the message display, a hero and a pointer to drive it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/hero/player.h"
#include "game/battle/loop/game_manager.h"
#include "game/core/data/game_config.h"
#include "game/core/events/action_events.h"
#include "game/core/flow/app_manager.h"
#include "game/core/save/user_data.h"
#include "game/core/state/contains.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/framework/pools/pool_global.h"
#include "game/items/crafting/craft_item.h"
#include "game/items/equipment/equipment_items.h"
#include "game/items/equipment/ui_mid.h"
#include "game/items/inventory/box_gift.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_touch.h"
#include "game/kit/dialogs/dialog.h"
#include "game/kit/messages/ui_message.h"
#include "tests/game/game_state_fixture.h"

namespace inventory_test {

using Tab = TabInventoryId;
using V3 = engine::Vector3;

// Sixty of these make one second, the time Drag leaves for animations.
constexpr float kFrame = 1.0f / 60;

// The layout: nodes rest in y -4..0 across the view; slots and the delete icon sit above it.
inline const V3 kWeaponSlot{-3, 2, 0};
inline const V3 kArmorSlot{-1, 2, 0};
inline const V3 kShieldSlot{1, 2, 0};
inline const V3 kTrinketSlot{3, 2, 0};
inline const V3 kDelete{0, 4, 0};
inline const V3 kFree{0, -3.5f, 0};  // inside the region, away from the arranged nodes
// Its y of 6 is above the region's top at 0 and above the delete icon at 4.
inline const V3 kOutside{-3, 6, 0};  // outside the region and every target
// A row of places 2 apart: index 0 is at x -3, index 2 at x 1. The row's y of -1.5 keeps it inside
// the region and 2 above kFree.
inline V3 ArrangedAt(int i) {
    return {-3.0f + 2.0f * static_cast<float>(i), -1.5f, 0};
}

// Records the events the inventory posts.
struct EventLog : engine::Behaviour {
    std::vector<int32_t> equip;  // EquipItem's tab values
    std::vector<Tab> refresh;    // RefreshInventoryCount's tabs
    void OnEquip(const ActionEvents::EquipItem& e) {
        equip.push_back(static_cast<int32_t>(e.slot));
    }
    void OnRefresh(const ActionEvents::RefreshInventoryCount& e) { refresh.push_back(e.tab); }
    void Awake() override {
        on_equip = ActionExtension::RegisterActionEvent(
            ActionCallback<ActionEvents::EquipItem>::Bind(this, &EventLog::OnEquip));
        on_refresh = ActionExtension::RegisterActionEvent(
            ActionCallback<ActionEvents::RefreshInventoryCount>::Bind(this, &EventLog::OnRefresh));
    }
    engine::Subscription on_equip, on_refresh;
};

template <class Node>
void RegisterNodeTemplate(const std::string& key) {
    // Only the recipe is stored here; it runs whenever a copy is made from the template. The
    // picture sits on a child object, apart from the node on the root.
    engine::Templates::Register(key, [](engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& root = engine::CreateGameObject("node", parent);
        engine::GameObject& look = engine::CreateGameObject("icon", &root.transform());
        Node& node = root.AddComponent<Node>();
        node.icon = &look.AddComponent<engine::SpriteRenderer>();
        // Compiled for GiftBox alone, so the item nodes need no pool_component member.
        if constexpr (std::is_same_v<Node, GiftBox>) {
            auto& pooled = root.AddComponent<PoolGlobalComponent>();
            pooled.id = PoolEnums::PoolGlobalId::Box;
            node.pool_component = &pooled;
        }
        return root;
    });
}

class InventoryFixture : public GameStateTest {
  protected:
    void SetUp() override {
        engine::Screen::SetSize(1080, 1920);
        ASSERT_EQ(AppManager::LoadGameData(std::string(BRINDLEMOOR_CONTENT_DIR) + "/data").error,
                  "");
        RegisterNodeTemplate<EWeapons>("test_weapon");
        RegisterNodeTemplate<EArmor>("test_armor");
        RegisterNodeTemplate<EShield>("test_shield");
        RegisterNodeTemplate<ETrinket>("test_trinket");
        RegisterNodeTemplate<GiftBox>("test_box");
    }

    // Everything but the inventory's own start; `save` is what the player had.
    void Build() {
        BuildPools();
        engine::World::BuildScope scope(world);
        engine::CreateGameObject("events").AddComponent<ActionEventDispatcher>();
        log = &engine::CreateGameObject("log").AddComponent<EventLog>();
        engine::CreateGameObject("camera").AddComponent<engine::Camera>().orthographicSize = 8;

        engine::GameObject& gm = engine::CreateGameObject("game");
        gm.AddComponent<GameManager>();  // without a hero template: the test hands it one
        hero = &engine::CreateGameObject("hero").AddComponent<Player>();
        // The battle draws once for each hero it spawns (the interstitial's listener); this one
        // is handed over by hand, so the draw is made here and every seeded case stays the run
        // it was.
        engine::Random::Range(1, 3);

        BuildMessages();

        engine::GameObject& top_left = engine::CreateGameObject("top_left");
        top_left.transform().SetPosition({-9, 0, 0});
        engine::GameObject& bottom_right = engine::CreateGameObject("bottom_right");
        bottom_right.transform().SetPosition({9, -4, 0});

        inventory = &engine::CreateGameObject("inventory").AddComponent<Inventory>();
        inventory->transform_region_top_left = &top_left;
        inventory->transform_region_bottom_right = &bottom_right;
        inventory->GetTab(Tab::Weapons)->container = &engine::CreateGameObject("tab_weapon");
        inventory->GetTab(Tab::Armor)->container = &engine::CreateGameObject("tab_armor");
        inventory->GetTab(Tab::Shield)->container = &engine::CreateGameObject("tab_shield");
        inventory->GetTab(Tab::Trinket)->container = &engine::CreateGameObject("tab_trinket");
        inventory->GetTab(Tab::Weapons)->icons = {1, "weapon_"};
        inventory->sprites = [](const std::string& name) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = name;
            return sprite;
        };

        ui_mid = &engine::CreateGameObject("ui_mid").AddComponent<UIMid>();
        ui_mid->image_icon_weapons = MakeImage("slot_weapon", kWeaponSlot);
        ui_mid->image_icon_armor = MakeImage("slot_armor", kArmorSlot);
        ui_mid->image_icon_shield = MakeImage("slot_shield", kShieldSlot);
        ui_mid->image_icon_trinkets = MakeImage("slot_trinket", kTrinketSlot);
        ui_mid->delete_icon = MakeImage("delete", kDelete);
        ui_mid->weapon_icons = {1, "weapon_"};
        ui_mid->sprites = inventory->sprites;

        touch = &inventory->gameObject().AddComponent<InventoryTouch>();
        touch->inventory = inventory;
        touch->ui_mid = ui_mid;
    }

    // On their own: a register's copies wake whatever else is waiting in the same build.
    void BuildPools() {
        engine::World::BuildScope scope(world);
        engine::GameObject& pools = engine::CreateGameObject("pools");
        pools.AddComponent<PoolGlobal>();
        auto& reg = pools.AddComponent<PoolGlobalRegister>();
        using Id = PoolEnums::PoolGlobalId;
        // Each entry gives the pool, its template, the copies made in advance and whether it may
        // make more. With growth off, the weapon pool has two nodes and a third cannot be had;
        // armor, shield and trinket start with none and rely on growth.
        reg.poolData = {{Id::WeaponIcon, "test_weapon", 2, weapon_pool_grows},
                        {Id::ArmorIcon, "test_armor", 0, true},
                        {Id::ShieldIcon, "test_shield", 0, true},
                        {Id::TrinketIcon, "test_trinket", 0, true},
                        {Id::Box, "test_box", 1, true}};
    }

    // Every part hangs below one root. The panel is a child of the information object, so that one
    // must be created before it.
    void BuildMessages() {
        engine::GameObject& root = engine::CreateGameObject("messages");
        messages = &root.AddComponent<UIMessage>();
        auto text = [&](const char* name) {
            return &engine::CreateGameObject(name, &root.transform()).AddComponent<engine::Text>();
        };
        messages->transform_ui_message = &engine::CreateGameObject("message", &root.transform());
        messages->text_message = text("text_message");
        messages->transform_ui_information = &engine::CreateGameObject("info", &root.transform());
        messages->panel_information =
            &engine::CreateGameObject("panel", &messages->transform_ui_information->transform());
        messages->text_level = text("text_level");
        messages->text_damage = text("text_damage");
    }

    // The position given is the spot a test later presses or drops on.
    engine::Image* MakeImage(const char* name, V3 at) {
        engine::GameObject& object = engine::CreateGameObject(name);
        object.transform().SetPosition(at);
        return &object.AddComponent<engine::Image>();
    }

    // Builds the scene, hands the hero to the battle and wears the saved equipment on him.
    void Start() {
        Build();
        // The battle gets its hero, and the hero his equipment, before the first tick, so that
        // whatever starts in that tick finds both.
        GameManager::Instance->player = hero;
        for (Tab id : {Tab::Weapons, Tab::Armor, Tab::Shield, Tab::Trinket})
            hero->AddData(id, ui_mid->GetLevelEquipment(id));
        Tick();
    }

    // Puts the current tab's items at known places, boxes after them.
    void Arrange() {
        // The index runs on from the items into the boxes: two items take places 0 and 1, the
        // first box place 2. Only the weapon lists are walked, so nodes of other tabs stay where
        // they were.
        int i = 0;
        for (auto* list :
             {inventory->GetItemList(Tab::Weapons), inventory->GetBoxList(Tab::Weapons)})
            for (auto& node : *list) {
                // The node's place and its picture's place are set separately. Both are needed, or
                // the picture would stay behind at its old spot.
                node->SetPosition(ArrangedAt(i).xy());
                node->SetRendererPosition(ArrangedAt(i));
                ++i;
            }
    }

    // Tests think in world points while the input takes screen points. It needs the scene's
    // camera, so it works only after the build.
    V3 Screen(V3 world_point) const {
        return engine::Camera::main()->WorldToScreenPoint(world_point);
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Tick(kFrame);
    }
    // The tick lets the scene see the press. The pointer then stays down until Release.
    void Press(V3 at) {
        engine::Input::InjectPointer(true, Screen(at).xy());
        Tick();
    }
    void Release(V3 at) {
        engine::Input::InjectPointer(false, Screen(at).xy());
        Tick();
    }
    // A drag in a few steps, then a release; the animations it starts are still running.
    void DragAndRelease(V3 from, V3 to) {
        Press(from);
        // Moves to 1/4, 1/2, 3/4 and all of the way, one frame each, so the node is already at the
        // target in the frame before the release.
        for (int step = 1; step <= 4; ++step) {
            engine::Input::InjectPointerMove(Screen(V3::Lerp(from, to, step / 4.0f)).xy());
            Tick();
        }
        Release(to);
    }
    // A drag, then time for the animations to end.
    void Drag(V3 from, V3 to) {
        DragAndRelease(from, to);
        Tick(60);
    }
    // A press and release on the same spot without a move between them, then half a second for
    // what it set off.
    void Tap(V3 at) {
        Press(at);
        Release(at);
        Tick(30);
    }

    // In the order of the node list and without the boxes, so a comparison also checks where a new
    // item was put.
    std::vector<int32_t> Levels(Tab id) const {
        std::vector<int32_t> out;
        for (const auto& node : *inventory->GetItemList(id)) out.push_back(node->GetLevel());
        return out;
    }

    // Off: the weapon pool has its two advance copies and makes no more.
    bool weapon_pool_grows = true;
    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    Inventory* inventory = nullptr;
    InventoryTouch* touch = nullptr;
    UIMid* ui_mid = nullptr;
    Player* hero = nullptr;
    UIMessage* messages = nullptr;
    EventLog* log = nullptr;
};

}  // namespace inventory_test
