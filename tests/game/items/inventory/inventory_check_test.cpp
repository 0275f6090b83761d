// The inventory's invariants: true of a tab as play leaves it, and each kind of disagreement
// between the nodes, the count and the saved lists named.
#include "game/items/inventory/inventory_check.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/game/items/inventory/inventory_fixture.h"

namespace inventory_test {
namespace {

class InventoryCheckTest : public InventoryFixture {
  protected:
    // Three nodes in all: items of level 3 and 5 and a box of level 2. The expected texts below
    // are built from these numbers.
    void StartWithTwoItemsAndABox() {
        UserData::Instance.weapons = {3, 5};
        UserData::Instance.weapons_box = {2};
        Start();
        Arrange();
    }
};

// One way to make the inventory disagree with itself. The expected text is compared whole and is
// empty when nothing is wrong.
struct Spoiled {
    const char* name;
    // A plain function pointer, so the lambdas cannot capture; they change the node they are
    // given, the level 3 item, or global state.
    void (*spoil)(INode& first_item);
    const char* expected;
};

// GoogleTest finds this by its name and prints the case with it instead of the struct's raw bytes.
void PrintTo(const Spoiled& c, std::ostream* os) {
    *os << c.name;
}

class SpoiledInventoryTest : public InventoryCheckTest,
                             public ::testing::WithParamInterface<Spoiled> {};

TEST_P(SpoiledInventoryTest, IsNamed) {
    StartWithTwoItemsAndABox();
    GetParam().spoil(*(*inventory->GetItemList(Tab::Weapons))[0]);
    EXPECT_EQ(CheckInventory(), GetParam().expected);
}

// Levels are compared regardless of order: the 4 is appended behind the 5, yet the text lists
// [3,4,5]. A hidden node reads as level 0. The count covers items and boxes, so 2 + 1 = 3 nodes
// stand against the 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpoiledInventoryTest,
    ::testing::Values(
        Spoiled{"AsStarted", [](INode&) {}, ""},
        Spoiled{"AnEntryWithoutANode", [](INode&) { UserData::Instance.weapons.push_back(4); },
                "Weapons: item nodes [3,5], saved [3,4,5]"},
        Spoiled{"ANodeWithoutAnEntry", [](INode&) { UserData::Instance.weapons = {3}; },
                "Weapons: item nodes [3,5], saved [3]"},
        Spoiled{"AHiddenNode", [](INode& item) { item.gameObject().SetActive(false); },
                "Weapons: item nodes [0,5], saved [3,5]"},
        Spoiled{"ABoxWithoutAnEntry", [](INode&) { UserData::Instance.weapons_box.clear(); },
                "Weapons: box nodes [2], saved []"},
        Spoiled{"ACountOff", [](INode&) { Contains::Inventory_weapon_quantity = 9; },
                "Weapons: the count says 9, 3 nodes"}),
    [](const auto& info) { return std::string(info.param.name); });

// Levels the start builds no node for, below 1 or past the kind's table, stay in the save.
TEST_F(InventoryCheckTest, SavedLevelsOutsideTheTableAreNoDisagreement) {
    GameConfig::Instance.max_weapons_level = 30;
    UserData::Instance.weapons = {0, 3, 31, 99};
    UserData::Instance.weapons_box = {-1, 2, 31};
    Start();
    EXPECT_EQ(CheckInventory(), "");
}

TEST_F(InventoryCheckTest, PlayKeepsItTrueAndAMoveIsNotAtRest) {
    StartWithTwoItemsAndABox();
    EXPECT_TRUE(IsInventoryAtRest());
    Tap(ArrangedAt(2));  // opens the box
    EXPECT_EQ(CheckInventory(), "");
    // Only one frame passes after the release, so the node is still on its way when the next line
    // looks.
    DragAndRelease(ArrangedAt(0), kOutside);  // flies back home
    EXPECT_FALSE(IsInventoryAtRest());
    Tick(60);
    EXPECT_TRUE(IsInventoryAtRest());
    EXPECT_EQ(CheckInventory(), "");
    // Drag waits out the animations itself, so no extra ticks are needed before the check.
    Drag(ArrangedAt(1), kWeaponSlot);  // worn
    EXPECT_TRUE(IsInventoryAtRest());
    EXPECT_EQ(CheckInventory(), "");
}

}  // namespace
}  // namespace inventory_test
