// The tab bar: "count/capacity" per tab with the places slot gears add, and the current tab's
// button drawn active.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/data/game_config.h"
#include "game/core/events/action_events.h"
#include "game/core/save/user_data.h"
#include "game/core/state/contains.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_view.h"
#include "tests/game/game_state_fixture.h"

namespace {

using Tab = TabInventoryId;
using Texts = std::map<Tab, std::string>;

// Builds the tab bar by hand from bare images and texts, without the screen's layout, so the tests
// see only what the bar itself writes into them.
class TabBarTest : public GameStateTest {
  protected:
    // Without an inventory the pointer to it stays null and the bar has to work alone, from the
    // save, the shared counts and the events. The dispatcher is made in both cases, as the tests
    // post events to the bar through it.
    void Build(bool with_inventory) {
        engine::World::BuildScope scope(world);
        engine::CreateGameObject("Events").AddComponent<ActionEventDispatcher>();
        if (with_inventory)
            inventory = &engine::CreateGameObject("Inventory").AddComponent<Inventory>();
        engine::GameObject& holder = engine::CreateGameObject("UIInventory");
        view = &holder.AddComponent<UIInventory>();
        view->name_icon_tab_active = "on";
        view->name_icon_tab_deactive = "off";
        view->spriteAtlas = std::make_shared<engine::SpriteAtlas>();
        // The atlas returns sprites by the names given to the view above. The two sprites are
        // blank and differ only as objects, which is enough because the checks compare pointers.
        view->spriteAtlas->Add("on", on);
        view->spriteAtlas->Add("off", off);
        auto image = [&](const char* name) {
            return &engine::CreateGameObject(name, &holder.transform())
                        .AddComponent<engine::Image>();
        };
        auto text = [&](const char* name) {
            return &engine::CreateGameObject(name, &holder.transform())
                        .AddComponent<engine::Text>();
        };
        view->image_icon_weapons = image("W");
        view->image_icon_armor = image("A");
        view->image_icon_shield = image("S");
        view->image_icon_trinket = image("T");
        view->text_inventory_weapon_space = text("WText");
        view->text_inventory_armor_space = text("AText");
        view->text_inventory_shield_space = text("SText");
        view->text_inventory_trinket_space = text("TText");
    }

    Texts Shown() const {
        return {{Tab::Weapons, view->text_inventory_weapon_space->text},
                {Tab::Armor, view->text_inventory_armor_space->text},
                {Tab::Shield, view->text_inventory_shield_space->text},
                {Tab::Trinket, view->text_inventory_trinket_space->text}};
    }
    // Which buttons carry the active sprite.
    std::map<Tab, bool> Active() const {
        return {{Tab::Weapons, view->image_icon_weapons->sprite == on},
                {Tab::Armor, view->image_icon_armor->sprite == on},
                {Tab::Shield, view->image_icon_shield->sprite == on},
                {Tab::Trinket, view->image_icon_trinket->sprite == on}};
    }
    // Lists all four tabs, so a comparison with it also fails when a second button is still drawn
    // active.
    std::map<Tab, bool> OnlyActive(Tab tab) const {
        std::map<Tab, bool> out = {{Tab::Weapons, false},
                                   {Tab::Armor, false},
                                   {Tab::Shield, false},
                                   {Tab::Trinket, false}};
        out[tab] = true;
        return out;
    }

    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    std::shared_ptr<engine::Sprite> on = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> off = std::make_shared<engine::Sprite>();
    UIInventory* view = nullptr;
    Inventory* inventory = nullptr;
};

TEST_F(TabBarTest, NewGameShowsEveryTabEmptyAndWeaponsCurrent) {
    Build(true);
    world.Tick(1.0f / 60);
    EXPECT_EQ(Shown(), (Texts{{Tab::Weapons, "0/4"},
                              {Tab::Armor, "0/4"},
                              {Tab::Shield, "0/4"},
                              {Tab::Trinket, "0/4"}}));
    EXPECT_EQ(Active(), OnlyActive(Tab::Weapons));
    // Not being the active sprite could also mean having none, so one of the other buttons is
    // checked for the inactive sprite itself.
    EXPECT_TRUE(view->image_icon_armor->sprite == off);
}

TEST_F(TabBarTest, GearsBoughtEarlierAddTheirPlacesAtStart) {
    // The gears are set before the bar is built and no event is posted, so the bar must read them
    // from the save by itself. Gear 5 turns the weapons' 4 places into 6, and gear 3 the shield's
    // 4 into 5.
    UserData::Instance.SetGear(5, 2, 2.9f);  // cut toward zero: two places
    UserData::Instance.SetGear(3, 1, 1);
    Build(false);
    world.Tick(1.0f / 60);
    EXPECT_EQ(Shown(), (Texts{{Tab::Weapons, "0/6"},
                              {Tab::Armor, "0/4"},
                              {Tab::Shield, "0/5"},
                              {Tab::Trinket, "0/4"}}));
    EXPECT_EQ(Contains::Inventory_weapon_quantity_added, 2);
    EXPECT_EQ(Contains::Inventory_shield_quantity_added, 1);
}

// Ties a gear's id to the tab it enlarges and to the shared number in which its added places are
// kept.
struct SlotGearCase {
    const char* name;
    int32_t gear_id;
    Tab tab;
    int32_t* added;
};

class TabBarGearTest : public TabBarTest, public ::testing::WithParamInterface<SlotGearCase> {};

TEST_P(TabBarGearTest, BuyingASlotGearRedrawsOnlyItsTab) {
    const SlotGearCase c = GetParam();
    Build(false);
    world.Tick(1.0f / 60);
    // The counts are written directly, so the bar learns of them through the events posted below.
    // A count of 3 in every tab makes it visible if a later redraw loses or resets one.
    for (int32_t* count :
         {&Contains::Inventory_weapon_quantity, &Contains::Inventory_armor_quantity,
          &Contains::Inventory_shield_quantity, &Contains::Inventory_trinket_quantity})
        *count = 3;
    for (Tab tab : {Tab::Weapons, Tab::Armor, Tab::Shield, Tab::Trinket})
        ActionExtension::PostActionEvent(ActionEvents::RefreshInventoryCount{tab});
    Texts expected = {
        {Tab::Weapons, "3/4"}, {Tab::Armor, "3/4"}, {Tab::Shield, "3/4"}, {Tab::Trinket, "3/4"}};
    EXPECT_EQ(Shown(), expected);

    // The gear's value is stored first, as the event carries only the id and the new value has to
    // be found in the save.
    UserData::Instance.SetGear(c.gear_id, 1, 1);
    ActionExtension::PostActionEvent(ActionEvents::RefreshGear{c.gear_id});
    // Only this entry changes, from 4 places to 4 + 1. The whole map is compared, so a change in
    // another tab's text fails too.
    expected[c.tab] = "3/5";
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(*c.added, 1);
    EXPECT_EQ(Inventory::GetCapacity(c.tab), 5);  // crafting enforces the same number
}

// The name function returns a std::string made of letters only, as GoogleTest accepts just
// letters, digits and underscores in test names.
INSTANTIATE_TEST_SUITE_P(
    Gears, TabBarGearTest,
    ::testing::Values(
        SlotGearCase{"Armor", 2, Tab::Armor, &Contains::Inventory_armor_quantity_added},
        SlotGearCase{"Shield", 3, Tab::Shield, &Contains::Inventory_shield_quantity_added},
        SlotGearCase{"Trinket", 4, Tab::Trinket, &Contains::Inventory_trinket_quantity_added},
        SlotGearCase{"Weapons", 5, Tab::Weapons, &Contains::Inventory_weapon_quantity_added}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TabBarTest, CooldownGearAndOtherParametersChangeNoPlace) {
    Build(false);
    world.Tick(1.0f / 60);
    // The value 3 would show as 4/7 if this gear were taken for one that adds places.
    UserData::Instance.SetGear(1, 1, 3);
    ActionExtension::PostActionEvent(ActionEvents::RefreshGear{1});
    ActionExtension::PostActionEvent(ActionEvents::RefreshGear{99});  // no gear of the game
    // An event for no tab must leave all four texts as they are.
    ActionExtension::PostActionEvent(ActionEvents::RefreshInventoryCount{Tab::None});
    EXPECT_EQ(Shown(), (Texts{{Tab::Weapons, "0/4"},
                              {Tab::Armor, "0/4"},
                              {Tab::Shield, "0/4"},
                              {Tab::Trinket, "0/4"}}));
}

TEST_F(TabBarTest, SwitchTabMovesTheActiveSpriteAndIgnoresNone) {
    Build(false);
    world.Tick(1.0f / 60);
    view->SwitchTab(Tab::Shield);
    EXPECT_EQ(Active(), OnlyActive(Tab::Shield));
    // A call with no tab must not clear the bar: Shield, chosen just before, stays active.
    view->SwitchTab(Tab::None);
    EXPECT_EQ(Active(), OnlyActive(Tab::Shield));
}

TEST_F(TabBarTest, TabButtonsSwitchTheInventoryOnlyWhenThereIsOne) {
    Build(false);
    world.Tick(1.0f / 60);
    // The button asks the inventory to switch. With none there the press has no effect, and the
    // bar must not run ahead by marking armor as current.
    view->InteractTabArmor();
    EXPECT_EQ(Active(), OnlyActive(Tab::Weapons));
}

TEST_F(TabBarTest, TabButtonSwitchesInventoryAndBar) {
    Build(true);
    world.Tick(1.0f / 60);
    // One press has to move both: the inventory's current tab and the active sprite must agree
    // afterwards.
    view->InteractTabTrinket();
    EXPECT_EQ(inventory->GetTabId(), Tab::Trinket);
    EXPECT_EQ(Active(), OnlyActive(Tab::Trinket));
}

}  // namespace
