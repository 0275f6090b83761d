// The inventory's part of the battle screen as built: every button found by its handler's
// name and doing its job, and the slots and delete icon kept out of the placement region.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/battle/hero/player.h"
#include "game/battle/loop/game_manager.h"
#include "game/core/data/game_config.h"
#include "game/core/save/user_data.h"
#include "game/core/state/contains.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/framework/pools/pool_global.h"
#include "game/items/crafting/bottom_bar_layout.h"
#include "game/items/crafting/ui_bottom.h"
#include "game/items/equipment/ui_mid.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_layout.h"
#include "game/items/inventory/inventory_touch.h"
#include "game/kit/dialogs/dialog.h"
#include "game/kit/ui_build.h"
#include "game/scenes/dialogs_layout.h"
#include "tests/game/game_state_fixture.h"

namespace {

using Id = DialogEnum::DialogId;

// Walks the object and its children depth first. A multimap keeps objects that share a name, so a
// doubled name shows up as a count above 1 instead of one entry hiding the other.
void Collect(engine::GameObject& object, std::multimap<std::string, engine::GameObject*>& out) {
    out.emplace(object.name, &object);
    for (const auto& child : object.children()) Collect(*child, out);
}

class PanelsTest : public GameStateTest {
  protected:
    // The objects are made inside the build scope, which ends before the first frame is ticked.
    // The name map is filled last, from what stands in the scene after that frame, so objects made
    // later, such as a crafted box, are not in it and have to be reached through the inventory.
    void SetUp() override {
        {
            engine::World::BuildScope scope(world);
            engine::CreateGameObject("Camera").AddComponent<engine::Camera>();
            engine::CreateGameObject("Events").AddComponent<ActionEventDispatcher>();
            engine::CreateGameObject("PoolGlobal").AddComponent<PoolGlobal>();
            engine::GameObject& canvas = UIBuild::MakeCanvas("Canvas", nullptr, 0);
            BuildInventory(canvas.transform());
            BuildBottomBar(canvas.transform());
            BuildDialogs(canvas.transform());
            // The character dialog stays open only while there is a hero.
            engine::CreateGameObject("Game").AddComponent<GameManager>();
            hero = &engine::CreateGameObject("Hero").AddComponent<Player>();
        }
        // The hero is handed over before the first tick, so that no frame runs without one.
        GameManager::Instance->player = hero;
        world.Tick(1.0f / 60);
        for (const auto& root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            Collect(*root, objects);
    }

    // Invokes the button's click callback directly, with no pointer involved, so what lies over a
    // button or where it is drawn plays no part. The asserts leave only this helper: after a
    // failed lookup the calling test is marked failed but runs on.
    void Press(const std::string& handler) {
        ASSERT_EQ(objects.count(handler), 1u) << handler;
        auto* button = objects.find(handler)->second->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << handler;
        button->onClick.Invoke();
    }

    // Declared before the map and the hero pointer, which both point at objects in this world, so
    // it is destroyed after them.
    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    std::multimap<std::string, engine::GameObject*> objects;
    Player* hero = nullptr;
};

TEST_F(PanelsTest, EveryButtonIsNamedAfterItsHandlerOnce) {
    // The two sets are compared whole, so a button that is missing and a button that is not listed
    // here both fail the test.
    const std::set<std::string> expected = {"InteractCharInformation", "InteractSetting",
                                            "InteractTabWeapons",      "InteractTabArmor",
                                            "InteractTabShield",       "InteractTabTrinket",
                                            "InteractCraftItem",       "InteractShop",
                                            "InteractGears",           "InteractSkills",
                                            "InteractBoost",           "InteractCloseShop",
                                            "InteractCloseGears",      "InteractCloseSkills",
                                            "InteractCloseSetting",    "InteractCloseCharInfor",
                                            "InteractCloseBoost",      "InteractMuteSound",
                                            "InteractMuteMusic",       "InteractFacebook",
                                            "InteractTwitter",         "ClearAllPreferences",
                                            "InteractAutoBoss",        "InteractExportSave",
                                            "InteractImportSave",      "InteractTransferConfirm",
                                            "InteractTransferCancel",  "InteractRebirth",
                                            "InteractCloseRebirth",    "InteractStartRebirth",
                                            "InteractConfirmRebirth",  "InteractCancelRebirth",
                                            "InteractBugReport"};
    std::set<std::string> found;
    for (const auto& [name, object] : objects)
        if (object->GetComponent<engine::Button>()) {
            // The count covers all collected objects, not just buttons: a label or panel that
            // shares a button's name fails here too, as Press could then not tell which one to
            // take.
            EXPECT_EQ(objects.count(name), 1u) << name;
            found.insert(name);
        }
    EXPECT_EQ(found, expected);
}

TEST_F(PanelsTest, ButtonsOpenAndCloseTheirDialogs) {
    // Openers and closers are paired by index, so entry i of one list must belong to the same
    // dialog as entry i of the other, and the loop's bound of 6 must follow the length of both.
    const std::pair<const char*, Id> openers[] = {
        {"InteractShop", Id::Shop},       {"InteractGears", Id::Gears},
        {"InteractSkills", Id::Skills},   {"InteractBoost", Id::Boost},
        {"InteractSetting", Id::Setting}, {"InteractCharInformation", Id::CharInfor}};
    const char* closers[] = {"InteractCloseShop",    "InteractCloseGears",
                             "InteractCloseSkills",  "InteractCloseBoost",
                             "InteractCloseSetting", "InteractCloseCharInfor"};
    for (int i = 0; i < 6; ++i) {
        Press(openers[i].first);
        EXPECT_TRUE(DialogExtension::IsDialogEnabled(openers[i].second)) << openers[i].first;
        // Without an id the question is whether a dialog is open at all. Asking it again after
        // closing makes sure that no dialog is carried over into the next round, where it would
        // make this check pass by itself.
        EXPECT_TRUE(DialogExtension::IsDialogEnabled());
        Press(closers[i]);
        EXPECT_FALSE(DialogExtension::IsDialogEnabled(openers[i].second)) << closers[i];
        EXPECT_FALSE(DialogExtension::IsDialogEnabled());
    }
}

TEST_F(PanelsTest, SlotsAndDeleteIconLieOutsideThePlacementRegion) {
    const Inventory* inventory = Inventory::Instance.get();
    ASSERT_NE(inventory, nullptr);
    const UIMid* mid = InventoryTouch::Instance->ui_mid.get();
    ASSERT_NE(mid, nullptr);
    for (TabInventoryId id : {TabInventoryId::Weapons, TabInventoryId::Armor,
                              TabInventoryId::Shield, TabInventoryId::Trinket})
        EXPECT_FALSE(inventory->IsPositionInRangeGrid(mid->GetBagPosition(id))) << int(id);
    EXPECT_FALSE(inventory->IsPositionInRangeGrid(mid->GetDeletePosition()));
    // A point that must lie inside the region. Without it, a region that refused every position
    // would pass the checks above.
    EXPECT_TRUE(inventory->IsPositionInRangeGrid({0, -3, 0}));
    // The slot's own position has to lead back to the same tab, which ties the place where a slot
    // is drawn to the place where a drop on it is recognised.
    EXPECT_EQ(mid->GetBagInventoryId(mid->GetBagPosition(TabInventoryId::Shield)),
              TabInventoryId::Shield);
    EXPECT_TRUE(mid->IsTouchDeleteItem(mid->GetDeletePosition()));
}

TEST_F(PanelsTest, CraftButtonPutsABoxIntoTheTabChosenOnTheTabBar) {
    Press("InteractTabArmor");
    EXPECT_EQ(Inventory::Instance->GetTabId(), TabInventoryId::Armor);
    // 370 frames of 1/60 second let about 6.2 seconds of play pass between choosing the tab and
    // crafting.
    for (int i = 0; i < 370; ++i) world.Tick(1.0f / 60);
    Press("InteractCraftItem");
    // The crafted box has level 1 and goes to the armor list because that tab was chosen before. A
    // box takes up a place like an item does, so the tab reads 1/4 although it holds no item yet.
    EXPECT_EQ(UserData::Instance.armor_box, std::vector<int32_t>{1});
    EXPECT_EQ(objects.find("InteractTabArmorCount")->second->GetComponent<engine::Text>()->text,
              "1/4");
    EXPECT_EQ(objects.find("CraftCount")->second->GetComponent<engine::Text>()->text, "0/5");
    // The box is made after the name map was filled, so it is taken from the inventory's own list.
    const INode* box = Inventory::Instance->GetBoxList(TabInventoryId::Armor)->at(0).get();
    EXPECT_TRUE(Inventory::Instance->IsPositionInRangeGrid({box->position.x, box->position.y, 0}));
}

}  // namespace
