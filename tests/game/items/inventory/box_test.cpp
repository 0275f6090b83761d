// Item boxes opening into items, and the capacity rule: only crafting is refused when a tab is
// full; opening, taking an item out of its slot and swapping equipment never check it.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/items/inventory/inventory_fixture.h"

namespace inventory_test {
namespace {

TEST_F(InventoryFixture, APressOpensABoxIntoAnItemOfItsLevelAtItsPlace) {
    UserData::Instance.weapons = {3};
    UserData::Instance.weapons_box = {2, 6};
    Start();
    Arrange();  // item at 0, boxes at 1 and 2
    INode* box = (*inventory->GetBoxList(Tab::Weapons))[0].get();
    log->refresh.clear();

    Press(ArrangedAt(1));
    EXPECT_FALSE(box->gameObject().activeSelf()) << "back in its pool";
    EXPECT_EQ(Levels(Tab::Weapons), (std::vector<int32_t>{3, 2}));
    const INode& opened = *inventory->GetEquipments(1, Tab::Weapons);
    EXPECT_FALSE(opened.IsBusy());
    EXPECT_EQ(V3(opened.GetPosition()), ArrangedAt(1));
    EXPECT_EQ(inventory->GetBoxList(Tab::Weapons)->size(), 1u);
    EXPECT_EQ(Contains::Inventory_weapon_quantity, 3);
    EXPECT_EQ(UserData::Instance.weapons, (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(UserData::Instance.weapons_box, (std::vector<int32_t>{6}));
    EXPECT_EQ(log->refresh, std::vector<Tab>{Tab::Weapons});

    // The same press picks nothing up: moving and releasing leaves everything in place.
    engine::Input::InjectPointerMove(Screen(kDelete).xy());
    Tick();
    Release(kDelete);
    Tick(30);
    EXPECT_EQ(Levels(Tab::Weapons), (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(V3(inventory->GetEquipments(1, Tab::Weapons)->GetPosition()), ArrangedAt(1));
}

TEST_F(InventoryFixture, ForcedUnboxingOpensEveryBoxOfTheCurrentTab) {
    UserData::Instance.weapons_box = {1, 1, 2};
    UserData::Instance.armor_box = {1};
    Start();
    inventory->ForceUnboxInTab();
    EXPECT_TRUE(inventory->GetBoxList(Tab::Weapons)->empty());
    EXPECT_EQ(Levels(Tab::Weapons), (std::vector<int32_t>{1, 1, 2}));
    EXPECT_EQ(Contains::Inventory_weapon_quantity, 3);
    EXPECT_TRUE(UserData::Instance.weapons_box.empty());
    EXPECT_EQ(inventory->GetBoxList(Tab::Armor)->size(), 1u);
}

TEST_F(InventoryFixture, AFullTabRefusesOnlyCrafting) {
    UserData::Instance.weapons = {3, 5, 8};
    UserData::Instance.weapons_box = {1};
    UserData::Instance.weapon_equipment_char_level = 7;
    Start();
    Arrange();
    ASSERT_EQ(Inventory::GetCapacity(Tab::Weapons), 4);

    EXPECT_TRUE(inventory->IsTabFullItem());
    EXPECT_TRUE(inventory->NoticeMaxEquipmentInInventory());
    // 3, 5, 8 and a box of 1 beside a worn 7: nothing merges, and the message says so.
    EXPECT_EQ(messages->text_message->text,
              "No space for weapon!!!\nNothing merges: drag one to the trash.");
    EXPECT_FALSE(InstanceCraftItem(*inventory));
    EXPECT_EQ(inventory->GetBoxList(Tab::Weapons)->size(), 1u);

    Press(ArrangedAt(3));  // opening keeps the count at capacity
    Release(ArrangedAt(3));
    EXPECT_EQ(Contains::Inventory_weapon_quantity, 4);

    Drag(kWeaponSlot, kFree);  // taking the worn item out goes above it
    EXPECT_EQ(Contains::Inventory_weapon_quantity, 5);
    EXPECT_EQ(Levels(Tab::Weapons), (std::vector<int32_t>{3, 5, 8, 1, 7}));

    Drag(ArrangedAt(0), kWeaponSlot);  // wearing into the now empty slot
    Drag(ArrangedAt(1), kWeaponSlot);  // into the occupied slot: the 3 comes back
    EXPECT_EQ(Contains::Inventory_weapon_quantity, 4);
    EXPECT_EQ(UserData::Instance.weapon_equipment_char_level, 5);

    Contains::Inventory_weapon_quantity_added = 1;  // a slot gear makes room
    EXPECT_FALSE(inventory->NoticeMaxEquipmentInInventory());
    EXPECT_TRUE(InstanceCraftItem(*inventory));
    EXPECT_EQ(UserData::Instance.weapons_box,
              std::vector<int32_t>{GameConfig::Instance.default_item_craft_level});
}

}  // namespace
}  // namespace inventory_test
