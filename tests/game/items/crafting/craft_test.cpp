// Crafting: charges on a cooldown up to the stock limit, the cooldown gear, and the craft
// button putting a box into the current tab unless it is full.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/data/game_config.h"
#include "game/core/events/action_events.h"
#include "game/core/save/user_data.h"
#include "game/core/state/contains.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/framework/pools/pool_global.h"
#include "game/items/crafting/craft_item.h"
#include "game/items/crafting/ui_bottom.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_parts.h"
#include "tests/game/game_state_fixture.h"

namespace {

// Runs the bottom bar's craft counter on simulated time and presses its craft button, with or
// without an inventory to receive the boxes. Build wires the bar by hand, Run lets the cooldown
// pass, and the tests read the bar's fields and widgets next to the saved box lists and the tab
// counters in Contains. Configuration and gear that should count from the start are set before
// Build. Several tests write the charge count or a tab's counter directly, to reach a state
// without waiting for it.
constexpr float kFrame = 1.0f / 60;

class CraftTest : public GameStateTest {
  protected:
    // The bar alone, or with an inventory whose box pool works.
    void Build(bool with_inventory) {
        // The dispatcher is made before the bar, which must hear of gear bought later. The bar's
        // widgets are assigned before the first tick, because the bar writes to them as it runs.
        engine::World::BuildScope scope(world);
        engine::CreateGameObject("Events").AddComponent<ActionEventDispatcher>();
        if (with_inventory) {
            // Boxes come from pools, so these exist before the inventory that uses them.
            engine::GameObject& pools = engine::CreateGameObject("Pools");
            pools.AddComponent<PoolGlobal>();
            InventoryParts::MakeNodePools(pools.transform());
            engine::GameObject& root = engine::CreateGameObject("Inventory");
            Inventory& made = root.AddComponent<Inventory>();
            // A box needs a parent object in its tab, so a container is made for each listed tab.
            for (TabInventoryId id : kInventoryTabs)
                made.GetTab(id)->container =
                    &engine::CreateGameObject(std::string("Tab") + TabName(id), &root.transform());
            inventory = &made;
        }
        engine::GameObject& holder = engine::CreateGameObject("UIBottom");
        bar = &holder.AddComponent<UIBottom>();
        bar->text_number_craft_item =
            &engine::CreateGameObject("Count", &holder.transform()).AddComponent<engine::Text>();
        bar->image_craft_process =
            &engine::CreateGameObject("Fill", &holder.transform()).AddComponent<engine::Image>();
        // The coin text is a child of the price object, so switching that one object off hides
        // both.
        engine::GameObject& price = engine::CreateGameObject("Price", &holder.transform());
        bar->transform_box_price = &price;
        bar->text_box_price =
            &engine::CreateGameObject("Coins", &price.transform()).AddComponent<engine::Text>();
    }

    void Run(float seconds) {
        // Rounds to the nearest frame, so 5.95 s gives 357 frames even if the division falls
        // slightly short.
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i)
            world.Tick(kFrame);
    }
    std::string Text() const { return bar->text_number_craft_item->text; }
    float Fill() const { return bar->image_craft_process->fillAmount; }

    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    UIBottom* bar = nullptr;
    Inventory* inventory = nullptr;
};

// With the default settings a charge takes 6 s and the stock holds 5, so the bar is full after 30
// s.
TEST_F(CraftTest, ChargesComeOnePerCooldownUntilTheStockIsFull) {
    Build(false);
    Run(5.95f);
    EXPECT_EQ(bar->number_item_craft, 0);
    EXPECT_EQ(Text(), "0/5");
    EXPECT_NEAR(Fill(), 0.05f / 6, 1e-3);  // the bar empties as the cooldown runs
    Run(0.1f);
    EXPECT_EQ(bar->number_item_craft, 1);
    EXPECT_EQ(Text(), "1/5");
    // At 6.05 s the new countdown has already run for 0.05 s. The tolerance is a little over one
    // frame, as the charge arrives on a whole frame.
    EXPECT_NEAR(bar->time_craft, 6 - 0.05f, 0.02f);  // the overshoot is dropped

    // 29.95 s hold four full cooldowns, 24 s, and almost a fifth. The next 0.1 s complete it and
    // fill the stock.
    Run(23.9f);  // 29.95 s
    EXPECT_EQ(bar->number_item_craft, 4);
    EXPECT_TRUE(bar->is_ready);
    Run(0.1f);
    EXPECT_EQ(bar->number_item_craft, 5);
    EXPECT_EQ(Text(), "5/5");
    EXPECT_FALSE(bar->is_ready);
    // With a full stock the countdown is put back to its whole length and waits there, and the
    // fill shows nothing.
    EXPECT_FLOAT_EQ(bar->time_craft, bar->max_time_craft);
    EXPECT_FLOAT_EQ(Fill(), 0);
    // Long enough for two more charges, which must not come.
    Run(12);
    EXPECT_EQ(bar->number_item_craft, 5);
    EXPECT_FLOAT_EQ(Fill(), 0);
}

// The gear takes its share off the configured time: 0.25 of 8 s is 2 s reduced, which leaves 6 s.
// At 1.5 the reduction is 9 s of 6 s, and the cooldown stops at 0.
struct GearCase {
    const char* name;
    float gear_value;
    float configured;
    float cooldown;
    float reduced;
};

class CraftGearTest : public CraftTest, public ::testing::WithParamInterface<GearCase> {};

TEST_P(CraftGearTest, GearBoughtEarlierShortensTheCooldownFromTheStart) {
    const GearCase c = GetParam();
    // The setting and the gear are in place before the bar exists, so the shorter time must apply
    // without a gear event.
    GameConfig::Instance.max_time_craft = c.configured;
    if (c.gear_value > 0) UserData::Instance.SetGear(1, 1, c.gear_value);
    Build(false);
    world.Tick(kFrame);
    EXPECT_FLOAT_EQ(bar->max_time_craft, c.cooldown);
    EXPECT_FLOAT_EQ(Contains::time_craft_reduced, c.reduced);
    if (c.cooldown == 0) return;  // a charge every frame
    // Stops a tenth of a second before the charge is due; the 0.2 s after it pass that moment by
    // as much.
    Run(c.cooldown - 0.1f);
    EXPECT_EQ(bar->number_item_craft, 0);
    Run(0.2f);
    EXPECT_EQ(bar->number_item_craft, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CraftGearTest,
    ::testing::Values(GearCase{"no_gear", 0, 6, 6, 0}, GearCase{"half", 0.5f, 6, 3, 3},
                      GearCase{"quarter", 0.25f, 8, 6, 2},
                      // more than the whole cooldown: none left, never negative
                      GearCase{"more_than_the_cooldown", 1.5f, 6, 0, 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CraftTest, GearBoughtDuringACountdownCutsItAtOnce) {
    Build(false);
    // Five of the six seconds are left when the gear comes, more than the whole new cooldown of 3
    // s.
    Run(1);
    UserData::Instance.SetGear(2, 1, 0.5f);
    ActionExtension::PostActionEvent(ActionEvents::RefreshGear{2});
    EXPECT_FLOAT_EQ(bar->max_time_craft, 6);  // another gear is not the bar's
    UserData::Instance.SetGear(1, 1, 0.5f);
    ActionExtension::PostActionEvent(ActionEvents::RefreshGear{1});
    EXPECT_FLOAT_EQ(bar->max_time_craft, 3);
    // The remaining 5 s are cut to the new length of 3 s, so the next charge comes 3 s from now.
    // Taking the 3 s off instead would have left 2.
    EXPECT_FLOAT_EQ(bar->time_craft, 3);
    Run(2.9f);
    EXPECT_EQ(bar->number_item_craft, 0);
    Run(0.2f);
    EXPECT_EQ(bar->number_item_craft, 1);
}

TEST_F(CraftTest, CraftPutsABoxOfTheDefaultLevelIntoTheCurrentTab) {
    GameConfig::Instance.default_item_craft_level = 3;
    Build(true);
    world.Tick(kFrame);
    // Sets the stock directly instead of waiting 12 s. Each of the two crafts takes one charge,
    // which leaves none.
    bar->number_item_craft = 2;
    bar->InteractCraftItem();
    inventory->SwitchTab(TabInventoryId::Shield);
    bar->InteractCraftItem();
    EXPECT_EQ(bar->number_item_craft, 0);
    EXPECT_EQ(Text(), "0/5");
    // One box in each list shows that the tab is read at the press: the first went to the weapons,
    // the second to the shields after the switch.
    EXPECT_EQ(UserData::Instance.weapons_box, std::vector<int32_t>{3});
    EXPECT_EQ(UserData::Instance.shield_box, std::vector<int32_t>{3});
    EXPECT_EQ(Contains::Inventory_weapon_quantity, 1);
    EXPECT_EQ(Contains::Inventory_shield_quantity, 1);
    // The saved list and the counter could be right without a box on screen, so the object in the
    // tab is checked too.
    const auto& shield_boxes = *inventory->GetBoxList(TabInventoryId::Shield);
    ASSERT_EQ(shield_boxes.size(), 1u);
    EXPECT_EQ(shield_boxes[0]->GetLevel(), 3);
}

TEST_F(CraftTest, NoChargeOrAFullTabLeavesEverythingAsItWas) {
    Build(true);
    world.Tick(kFrame);
    bar->InteractCraftItem();  // no charge
    EXPECT_TRUE(UserData::Instance.weapons_box.empty());
    EXPECT_EQ(Contains::Inventory_weapon_quantity, 0);

    bar->number_item_craft = 1;
    // The counter is set by hand while the box list stays empty, so the refusal comes from the
    // counter and not from the number of boxes.
    Contains::Inventory_weapon_quantity = 4;  // the default capacity
    bar->InteractCraftItem();
    EXPECT_EQ(bar->number_item_craft, 1);  // the charge stays in stock
    EXPECT_TRUE(UserData::Instance.weapons_box.empty());
    EXPECT_EQ(Contains::Inventory_weapon_quantity, 4);

    // Raises the limit from 4 to 4 + 1 = 5, so the same press now succeeds and fills the last
    // place.
    Contains::Inventory_weapon_quantity_added = 1;  // a place bought with gear
    bar->InteractCraftItem();
    EXPECT_EQ(bar->number_item_craft, 0);
    EXPECT_EQ(Contains::Inventory_weapon_quantity, 5);
}

// Past the tables coins still buy progress: with no charge ready, a tap buys one box for the
// level's price, shown on the button in place of the count while the coins are there, as often
// as they last.
TEST_F(CraftTest, WithNoChargeReadyATapBuysABoxForTheLevelsCoinPrice) {
    // The price is this value times the level: 5 x 20 = 100. The purse of 250 pays for two boxes
    // and keeps 50.
    GameConfig::Instance.box_coin_price_per_level = 5;
    UserData::Instance.level_process = 20;
    UserData::Instance.Coin = 250;
    Build(true);
    world.Tick(kFrame);
    ASSERT_EQ(bar->number_item_craft, 0);
    EXPECT_TRUE(bar->transform_box_price->activeSelf());
    EXPECT_FALSE(bar->text_number_craft_item->gameObject().activeSelf());
    EXPECT_EQ(bar->text_box_price->text, "100");

    bar->InteractCraftItem();
    bar->InteractCraftItem();
    EXPECT_EQ(UserData::Instance.Coin, 50);
    EXPECT_EQ(UserData::Instance.weapons_box, (std::vector<int32_t>{1, 1}));
    bar->InteractCraftItem();  // 50 coins buy none
    EXPECT_EQ(UserData::Instance.Coin, 50);
    EXPECT_EQ(UserData::Instance.weapons_box.size(), 2u);
    // The button's look changes on a tick and not at the tap, so a frame has to pass before it is
    // checked.
    world.Tick(kFrame);  // a price the purse cannot pay gives the count back
    EXPECT_FALSE(bar->transform_box_price->activeSelf());
    EXPECT_TRUE(bar->text_number_craft_item->gameObject().activeSelf());

    UserData::Instance.Coin = 1000;
    // There is money and no charge here, so the full tab is the one reason to refuse. The coins
    // must still be there afterwards.
    Contains::Inventory_weapon_quantity = 4;  // a full tab takes no box and no coins
    bar->InteractCraftItem();
    EXPECT_EQ(UserData::Instance.Coin, 1000);

    // 5 x 21 = 105.
    UserData::Instance.level_process = 21;  // the price follows the level
    world.Tick(kFrame);
    EXPECT_TRUE(bar->transform_box_price->activeSelf());
    EXPECT_EQ(bar->text_box_price->text, "105");
    // Longer than the 6 s cooldown, so a charge is in stock. It comes before coins even though the
    // purse could pay.
    Run(6.1f);  // a charge: the count again, and a tap spends it, not coins
    EXPECT_FALSE(bar->transform_box_price->activeSelf());
    EXPECT_TRUE(bar->text_number_craft_item->gameObject().activeSelf());
    // Makes room again in the tab that was marked full above; otherwise the tap would be refused.
    Contains::Inventory_weapon_quantity = 2;
    bar->InteractCraftItem();
    EXPECT_EQ(UserData::Instance.Coin, 1000);
    EXPECT_EQ(bar->number_item_craft, 0);
}

TEST_F(CraftTest, ABoxPriceOfNothingSellsNone) {
    // A price of zero turns the sale off and does not give boxes away: the price stays hidden and
    // a tap with no charge adds nothing.
    GameConfig::Instance.box_coin_price_per_level = 0;
    UserData::Instance.Coin = 1000;
    Build(true);
    world.Tick(kFrame);
    EXPECT_FALSE(bar->transform_box_price->activeSelf());
    EXPECT_TRUE(bar->text_number_craft_item->gameObject().activeSelf());
    bar->InteractCraftItem();
    EXPECT_TRUE(UserData::Instance.weapons_box.empty());
    EXPECT_EQ(UserData::Instance.Coin, 1000);
}

TEST_F(CraftTest, WithoutCurrentTabTheCraftIsRefused) {
    Build(true);
    world.Tick(kFrame);
    // With no tab chosen there is nowhere to put a box. The craft function reports this with
    // false, and the button then keeps its charge.
    inventory->tab_inventory_id = TabInventoryId::None;
    EXPECT_FALSE(InstanceCraftItem(*inventory));
    bar->number_item_craft = 1;
    bar->InteractCraftItem();
    EXPECT_EQ(bar->number_item_craft, 1);
}

TEST_F(CraftTest, CraftingFromAFullStockRestartsAFullCooldown) {
    Build(true);
    // Just past 30 s the stock is full and the countdown stands still.
    Run(30.1f);
    ASSERT_FALSE(bar->is_ready);
    bar->InteractCraftItem();
    EXPECT_EQ(bar->number_item_craft, 4);
    EXPECT_TRUE(bar->is_ready);
    // The countdown starts from the full 6 s at the craft, so time spent with a full stock does
    // not count towards the next charge: 5.9 s later there are still four, and at 6.1 s there are
    // five.
    EXPECT_FLOAT_EQ(bar->time_craft, 6);
    Run(5.9f);
    EXPECT_EQ(bar->number_item_craft, 4);
    Run(0.2f);
    EXPECT_EQ(bar->number_item_craft, 5);
}

TEST_F(CraftTest, WithoutInventoryAChargeIsNotSpent) {
    // No inventory is built, so the press has nowhere to deliver a box and must leave the charge
    // in stock.
    Build(false);
    world.Tick(kFrame);
    bar->number_item_craft = 1;
    bar->InteractCraftItem();
    EXPECT_EQ(bar->number_item_craft, 1);
}

}  // namespace
