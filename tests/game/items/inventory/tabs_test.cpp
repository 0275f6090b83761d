// The inventory's tabs filled from the save, its queries, and the equipment panel's hit tests
// and slots.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/motion/vector.h"
#include "tests/game/items/inventory/inventory_fixture.h"

namespace inventory_test {
namespace {

// The save lists are set before Start because Start builds the tabs from them. Zero and negative
// entries are mixed in to show that such a level makes no node.
TEST_F(InventoryFixture, TabsAreFilledFromTheSaveAtNewPlacesInsideTheRegion) {
    UserData::Instance.weapons = {3, 0, 5};
    UserData::Instance.shield = {2};
    UserData::Instance.trinket_box = {1, -1};
    UserData::Instance.armor_box = {4};
    Start();

    // Of weapons {3, 0, 5} the 3 and the 5 become nodes, in the save's order, so the tab's indices
    // need not match those of the saved list.
    EXPECT_EQ(Levels(Tab::Weapons), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(Levels(Tab::Shield), (std::vector<int32_t>{2}));
    EXPECT_EQ(inventory->GetBoxList(Tab::Trinket)->size(), 1u);
    EXPECT_EQ(inventory->GetBoxList(Tab::Armor)->size(), 1u);
    // A box restored from the save is already busy right after Start, with no further call.
    EXPECT_TRUE((*inventory->GetBoxList(Tab::Armor))[0]->IsBusy());
    // The quantities count the nodes made, not the entries saved: weapons has three entries but
    // counts 2, and trinket_box has two but counts 1.
    EXPECT_EQ(Contains::Inventory_weapon_quantity, 2);
    EXPECT_EQ(Contains::Inventory_shield_quantity, 1);
    EXPECT_EQ(Contains::Inventory_trinket_quantity, 1);
    EXPECT_EQ(Contains::Inventory_armor_quantity, 1);
    // Entries below 1 are skipped but kept.
    EXPECT_EQ(UserData::Instance.weapons, (std::vector<int32_t>{3, 0, 5}));
    EXPECT_EQ(UserData::Instance.trinket_box, (std::vector<int32_t>{1, -1}));

    // The region spans the view's width less half a node each side; the markers give y.
    EXPECT_FLOAT_EQ(inventory->position_region_top_left.x, -4.0f);
    EXPECT_FLOAT_EQ(inventory->position_region_bottom_right.x, 4.0f);
    EXPECT_FLOAT_EQ(inventory->position_region_top_left.y, 0.0f);
    EXPECT_FLOAT_EQ(inventory->position_region_bottom_right.y, -4.0f);
    // The save holds levels and no positions, so the places cannot be predicted; the test can just
    // demand that each item lies within the region, borders allowed.
    for (Tab id : {Tab::Weapons, Tab::Shield})
        for (const auto& node : *inventory->GetItemList(id)) {
            const engine::Vector2 p = node->GetPosition();
            EXPECT_GE(p.x, -4.0f);
            EXPECT_LE(p.x, 4.0f);
            EXPECT_GE(p.y, -4.0f);
            EXPECT_LE(p.y, 0.0f);
        }

    // Weapons is current and the only tab shown.
    EXPECT_EQ(inventory->GetTabId(), Tab::Weapons);
    EXPECT_TRUE(inventory->GetTab(Tab::Weapons)->container->activeSelf());
    EXPECT_FALSE(inventory->GetTab(Tab::Shield)->container->activeSelf());
    // Switching hides the tab that was current as well as showing the new one, so both containers
    // are checked.
    inventory->SwitchTab(Tab::Shield);
    EXPECT_FALSE(inventory->GetTab(Tab::Weapons)->container->activeSelf());
    EXPECT_TRUE(inventory->GetTab(Tab::Shield)->container->activeSelf());
    // None is no tab to switch to: the call leaves Shield current instead of clearing the
    // selection.
    inventory->SwitchTab(Tab::None);
    EXPECT_EQ(inventory->GetTabId(), Tab::Shield);

    // The counts are posted twice, items then boxes, in the fixed order.
    const std::vector<Tab> order{Tab::Shield, Tab::Armor, Tab::Weapons, Tab::Trinket};
    // The expected log is the four tabs in order, then the same four again, eight entries in all.
    // The comparison is exact and comes after the SwitchTab calls, so a refresh posted by
    // switching would fail it too.
    std::vector<Tab> twice = order;
    twice.insert(twice.end(), order.begin(), order.end());
    EXPECT_EQ(log->refresh, twice);
}

// The item and the box are placed by hand half a unit apart, so that their areas overlap and the
// order of the search decides the answer.
TEST_F(InventoryFixture, HitTestsFindBoxesFirstAndExcludeTheEdge) {
    UserData::Instance.weapons = {3};
    UserData::Instance.weapons_box = {1};
    Start();
    INode* item = inventory->GetEquipments(0, Tab::Weapons);
    INode* box = (*inventory->GetBoxList(Tab::Weapons))[0].get();
    item->SetPosition({0, -2});
    box->SetPosition({0.5f, -2});

    // x = 0.25 is a quarter unit from both centres, so both nodes cover it and the box wins. x =
    // -0.25 is 0.75 away from the box and just reaches the item.
    EXPECT_EQ(inventory->GetItemWithPosition({0.25f, -2, 0}, Tab::Weapons), box);
    EXPECT_EQ(inventory->GetItemWithPosition({-0.25f, -2, 0}, Tab::Weapons), item);
    // Exactly half a unit from the item's centre is already outside, on x here and on y in the
    // next check.
    EXPECT_EQ(inventory->GetItemWithPosition({-0.5f, -2, 0}, Tab::Weapons), nullptr);
    EXPECT_EQ(inventory->GetItemWithPosition({0, -2.5f, 0}, Tab::Weapons), nullptr);
    // A tab without nodes and None, which has no tab behind it, both answer nullptr.
    EXPECT_EQ(inventory->GetItemWithPosition({0, -2, 0}, Tab::Armor), nullptr);
    EXPECT_EQ(inventory->GetItemWithPosition({0, -2, 0}, Tab::None), nullptr);

    // The region runs from -4 to 4 in x and from 0 down to -4 in y. A point a tenth inside the
    // corner counts, while x = 4 and y = 0 lie on its border and do not.
    EXPECT_TRUE(inventory->IsPositionInRangeGrid({3.9f, -0.1f, 0}));
    EXPECT_FALSE(inventory->IsPositionInRangeGrid({4, -1, 0}));
    EXPECT_FALSE(inventory->IsPositionInRangeGrid({0, 0, 0}));
}

// The levels hold two pairs, the 3s at indices 0 and 3 and the 5s at 1 and 2, so the test also
// fixes which pair is given.
TEST_F(InventoryFixture, TutorialQueriesAnswerForTheCurrentTab) {
    UserData::Instance.weapons = {3, 5, 5, 3};
    Start();
    // Arrange has to run before the query, since the expected positions come from ArrangedAt.
    Arrange();
    const auto pair = inventory->GetRandomPositionTwoItemInTabWithSameLevel();
    ASSERT_TRUE(pair.has_value());
    // The first item's level decides: its partner is the last item, although the two 5s between
    // them are neighbours.
    EXPECT_EQ(pair->first, ArrangedAt(0));
    EXPECT_EQ(pair->second, ArrangedAt(3));
    EXPECT_EQ(inventory->GetEquipments(3, Tab::Weapons)->GetLevel(), 3);
    // Index 4 is one past the last of the four items, and gives nullptr as None does.
    EXPECT_EQ(inventory->GetEquipments(4, Tab::Weapons), nullptr);
    EXPECT_EQ(inventory->GetEquipments(0, Tab::None), nullptr);
    EXPECT_TRUE(inventory->IsTabHaveItem());
    EXPECT_TRUE(inventory->IsTabFullItem());  // 4 of 4
    // Which item is chosen is left open; feeding the position back into the hit test proves that
    // some weapon lies there.
    const V3 any = inventory->GetPositionAnItem();
    EXPECT_NE(inventory->GetItemWithPosition(any, Tab::Weapons), nullptr);

    // Armor is empty, and these queries take no tab argument, so switching is what changes their
    // answers. Having no position is told by Vector3Null, having no pair by an empty optional.
    inventory->SwitchTab(Tab::Armor);
    EXPECT_FALSE(inventory->IsTabHaveItem());
    EXPECT_FALSE(inventory->IsTabFullItem());
    EXPECT_EQ(inventory->GetPositionAnItem(), Vector::Vector3Null);
    EXPECT_FALSE(inventory->GetRandomPositionTwoItemInTabWithSameLevel().has_value());
}

TEST_F(InventoryFixture, SlotsAnswerInTheirOrderAndExcludeTheEdge) {
    Start();
    ui_mid->half_width_bag_icon = 1.5f;  // armor's and weapons' rectangles now overlap
    // x = -2 falls in both widened rectangles and armor is asked first; x = -3.5 is covered by
    // weapons alone.
    EXPECT_EQ(ui_mid->GetBagInventoryId({-2, 2, 0}), Tab::Armor);
    EXPECT_EQ(ui_mid->GetBagInventoryId({-3.5f, 2, 0}), Tab::Weapons);
    ui_mid->half_width_bag_icon = 0.5f;
    // This point lay in weapons' rectangle at the wider setting, between the two points tried
    // above. At half width 0.5 it belongs to no slot.
    EXPECT_EQ(ui_mid->GetBagInventoryId({-2.5f, 2, 0}), Tab::None);
    // y = 2.4 still hits the trinket slot, while 2.5 is its upper edge and misses.
    EXPECT_EQ(ui_mid->GetBagInventoryId({3, 2.4f, 0}), Tab::Trinket);
    EXPECT_FALSE(ui_mid->IsTouchBagEquipment({3, 2.5f, 0}));
    // With a tab given, the position must lie in that very slot: the shield's centre is no hit for
    // armor, and None matches nowhere.
    EXPECT_TRUE(ui_mid->IsTouchBagEquipment(Tab::Shield, kShieldSlot));
    EXPECT_FALSE(ui_mid->IsTouchBagEquipment(Tab::Armor, kShieldSlot));
    EXPECT_FALSE(ui_mid->IsTouchBagEquipment(Tab::None, kShieldSlot));
    // An offset of 0.4 on both axes is inside the delete area; 0.5 on a single axis is enough to
    // leave it.
    EXPECT_TRUE(ui_mid->IsTouchDeleteItem(kDelete + V3{0.4f, -0.4f, 0}));
    EXPECT_FALSE(ui_mid->IsTouchDeleteItem(kDelete + V3{0.5f, 0, 0}));
    EXPECT_EQ(ui_mid->GetBagPosition(Tab::Shield), kShieldSlot);
    // None yields a default V3 and no error, so a caller has to check the tab itself.
    EXPECT_EQ(ui_mid->GetBagPosition(Tab::None), V3{});
    EXPECT_EQ(ui_mid->GetDeletePosition(), kDelete);
}

TEST_F(InventoryFixture, SlotsShowTheSavedEquipmentAndEmptyToHidden) {
    UserData::Instance.shield_equipment_char_level = 4;
    Start();
    EXPECT_EQ(touch->ui_mid.get(), ui_mid);
    EXPECT_TRUE(ui_mid->image_icon_shield->gameObject().activeSelf());
    // No weapon level was saved, so that slot starts with its icon hidden; level 0 means an empty
    // slot.
    EXPECT_FALSE(ui_mid->image_icon_weapons->gameObject().activeSelf());
    EXPECT_EQ(ui_mid->GetLevelEquipment(Tab::Shield), 4);
    EXPECT_EQ(ui_mid->GetLevelEquipment(Tab::None), 0);

    // SetEquipment writes the level through to the save data and picks the sprite by level, here
    // weapon_12.
    ui_mid->SetEquipment(Tab::Weapons, 12);
    EXPECT_EQ(UserData::Instance.weapon_equipment_char_level, 12);
    EXPECT_EQ(ui_mid->image_icon_weapons->sprite->name, "weapon_12");
    ui_mid->SetEquipment(Tab::Shield, 0);
    EXPECT_EQ(UserData::Instance.shield_equipment_char_level, 0);
    EXPECT_FALSE(ui_mid->image_icon_shield->gameObject().activeSelf());
}

TEST_F(InventoryFixture, EachKindReportsOnlyItsOwnStats) {
    UserData::Instance.shield = {2};
    UserData::Instance.trinket = {1};
    Start();
    // The nodes are read through the base INode, where each statistic can be asked of each kind;
    // those a kind lacks must come back as 0.
    const INode& shield = *inventory->GetEquipments(0, Tab::Shield);
    const Shield& record = *AppManager::GetShieldData(2);
    EXPECT_EQ(shield.GetDef(), record.def);
    EXPECT_FLOAT_EQ(shield.GetBlockChange(), record.block_change);
    EXPECT_EQ(shield.GetMinDamage() + shield.GetMaxDamage() + shield.GetHp(), 0);
    const INode& trinket = *inventory->GetEquipments(0, Tab::Trinket);
    EXPECT_EQ(trinket.GetDef() + trinket.GetMinDamage() + trinket.GetMaxDamage() + trinket.GetHp(),
              0);
    EXPECT_FLOAT_EQ(trinket.GetBlockChange(), 0);
    // The null check comes first so that the comparison below cannot pass with two null pointers.
    // That one compares addresses: the node hands out the record's own ability.
    ASSERT_NE(trinket.GetAbility(), nullptr);
    EXPECT_EQ(trinket.GetAbility(), &AppManager::GetTrinketData(1)->ability);
}

}  // namespace
}  // namespace inventory_test
