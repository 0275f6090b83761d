// What the inventory builds from the save: boxes that cannot open stay boxes, and a save with
// more nodes than play can reach builds a bounded number and keeps its lists as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/core/flow/app_manager.h"
#include "tests/game/items/inventory/inventory_fixture.h"

namespace inventory_test {
namespace {

TEST_F(InventoryFixture, ABoxWhoseItemCannotBeMadeStaysABox) {
    // With growth off, the two saved items use up the pool's weapon nodes, so opening the box
    // finds none left for its item.
    weapon_pool_grows = false;
    UserData::Instance.weapons = {3, 5};  // the pool's two weapon nodes
    UserData::Instance.weapons_box = {2};
    Start();
    Arrange();
    // Kept to show later that this very node survived, and was not removed and replaced by a new
    // box.
    const INode* box = (*inventory->GetBoxList(Tab::Weapons))[0].get();

    // The box is node 2, after the two items. Both ways of opening it are tried, the press and the
    // forced opening of the whole tab, and each must leave it in place.
    Press(ArrangedAt(2));
    Release(ArrangedAt(2));
    inventory->ForceUnboxInTab();
    Tick(30);

    ASSERT_EQ(inventory->GetBoxList(Tab::Weapons)->size(), 1u);
    EXPECT_EQ((*inventory->GetBoxList(Tab::Weapons))[0].get(), box);
    EXPECT_TRUE(box->gameObject().activeSelf());
    EXPECT_EQ(Levels(Tab::Weapons), (std::vector<int32_t>{3, 5}));
    // Two items and the box that stayed closed.
    EXPECT_EQ(Contains::Inventory_weapon_quantity, 3);
    EXPECT_EQ(UserData::Instance.weapons, (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(UserData::Instance.weapons_box, std::vector<int32_t>{2});
}

TEST_F(InventoryFixture, LevelsAboveTheKindsMaximumAreSkippedButKeptAsBelowOneAre) {
    // With the top at 30, the weapons 31 and 99 are too high and -3 is too low, so 2 and 30 are
    // built. The shield's top of 16 applies to items and boxes alike: one of each is built, which
    // makes its count 2. The skipped entries stay in the save in their old order.
    GameConfig::Instance.max_weapons_level = 30;
    GameConfig::Instance.max_shield_level = 16;
    UserData::Instance.weapons = {31, 2, 99, 30, -3};
    UserData::Instance.shield = {17, 16};
    UserData::Instance.shield_box = {17, 1};
    Start();

    EXPECT_EQ(Levels(Tab::Weapons), (std::vector<int32_t>{2, 30}));
    EXPECT_EQ(Levels(Tab::Shield), (std::vector<int32_t>{16}));
    EXPECT_EQ(inventory->GetBoxList(Tab::Shield)->size(), 1u);
    EXPECT_EQ(Contains::Inventory_weapon_quantity, 2);
    EXPECT_EQ(Contains::Inventory_shield_quantity, 2);
    EXPECT_EQ(UserData::Instance.weapons, (std::vector<int32_t>{31, 2, 99, 30, -3}));
    EXPECT_EQ(UserData::Instance.shield, (std::vector<int32_t>{17, 16}));
    EXPECT_EQ(UserData::Instance.shield_box, (std::vector<int32_t>{17, 1}));
}

// What the save holds for the weapons tab, and how much of it is turned into nodes.
struct CrowdedCase {
    const char* name;
    size_t items;
    size_t boxes;
    size_t built_items;
    size_t built_boxes;
};

void PrintTo(const CrowdedCase& c, std::ostream* os) {
    *os << c.name;
}

class CrowdedSaveTest : public InventoryFixture,
                        public ::testing::WithParamInterface<CrowdedCase> {};

// Items are built first and boxes get the places that remain: 10 items leave room for the bound
// less 10 boxes, while 5000 items leave room for none. The count follows the nodes built, not the
// length of the saved lists.
TEST_P(CrowdedSaveTest, BuildsUpToTheBoundAndKeepsTheRestSaved) {
    const CrowdedCase& c = GetParam();
    const std::vector<int32_t> items(c.items, 2);
    const std::vector<int32_t> boxes(c.boxes, 1);
    UserData::Instance.weapons = items;
    UserData::Instance.weapons_box = boxes;
    // One item in another tab shows that the bound is per tab: a crowded weapons list must not use
    // up armor's share.
    UserData::Instance.armor = {4};
    Start();

    EXPECT_EQ(inventory->GetItemList(Tab::Weapons)->size(), c.built_items);
    EXPECT_EQ(inventory->GetBoxList(Tab::Weapons)->size(), c.built_boxes);
    EXPECT_EQ(Inventory::GetCount(Tab::Weapons),
              static_cast<int32_t>(c.built_items + c.built_boxes));
    EXPECT_EQ(inventory->GetItemList(Tab::Armor)->size(), 1u);
    EXPECT_EQ(UserData::Instance.weapons, items);
    EXPECT_EQ(UserData::Instance.weapons_box, boxes);
}

constexpr size_t kBound = Inventory::kMaxNodesPerTab;

INSTANTIATE_TEST_SUITE_P(
    Saves, CrowdedSaveTest,
    ::testing::Values(CrowdedCase{"at_the_bound", kBound - 4, 4, kBound - 4, 4},
                      CrowdedCase{"boxes_beyond_it", 10, 5000, 10, kBound - 10},
                      CrowdedCase{"items_beyond_it", 5000, 3, kBound, 0}),
    [](const ::testing::TestParamInfo<CrowdedCase>& info) { return info.param.name; });

TEST_F(InventoryFixture, TheBoundIsAboveEveryTabThatPlayCanFill) {
    // Takes the largest step value of all gears, including those that add no places, so the figure
    // can come out too high but not too low for a single gear.
    float most_added = 0;
    for (int32_t i = 0; i < AppManager::GetLengthGearSkill(); ++i)
        if (const Gear* gear = AppManager::GetGearSkillByIndex(i))
            for (const auto& step : gear->steps) most_added = std::max(most_added, step.value);
    const GameConfig& config = GameConfig::Instance;
    // The largest of the four base capacities stands for every tab, so one comparison covers them
    // all. It asks for less than half the bound, which leaves room for capacities to grow before a
    // full tab could lose nodes on loading.
    const int32_t base =
        std::max({config.max_weapons_in_inventory, config.max_armor_in_inventory,
                  config.max_shield_in_inventory, config.max_trinket_in_inventory});
    // One more: an item taken out of its slot goes above the capacity.
    EXPECT_LT(base + static_cast<int32_t>(most_added) + 1, Inventory::kMaxNodesPerTab / 2);
}

}  // namespace
}  // namespace inventory_test
