// The drop rules of the inventory's touch handling, one table in the order they are tried,
// each case checked on the nodes, the count, the save, the weapon slot and the hero.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/game/items/inventory/inventory_fixture.h"

namespace inventory_test {
namespace {

// Where a pointer goes: an arranged node by its place in the tab, or a fixed point.
struct Spot {
    // At 0 or above this is the index of an arranged node and the point is ignored; -1 means that
    // the point is used.
    int node = -1;
    V3 point;
};
Spot Node(int i) {
    return {i, {}};
}
Spot At(V3 p) {
    return {-1, p};
}

// An item expected in the tab once everything has come to rest. Level and index are checked even
// where no position is given, and the item must still lie inside the placement region.
struct Placed {
    int32_t level;
    std::optional<V3> at;  // none: anywhere
};

// The cases fill these fields by position, so their order matters. The last three have defaults,
// which lets a case end after the number of equip events.
struct ReleaseCase {
    const char* name;
    std::vector<int32_t> saved_items;
    // Items are numbered before boxes: with one item and one box saved, node 0 is the item and
    // node 1 the box.
    std::vector<int32_t> saved_boxes;
    int32_t worn;  // the weapon slot's level at the start
    Spot from;
    // Used only when dragging; a tap presses and releases at the starting spot.
    Spot to;
    bool drag;
    // After:
    std::vector<Placed> items;  // in list order
    int32_t worn_after;
    // Taking an item out of the slot and putting one in each count. Dragging a worn 7 outside and
    // having it fly back gives 2, deleting it gives 1, and an item that equips from the bag into
    // an occupied slot also gives just 1.
    int equip_events;
    Tab tab_after = Tab::Weapons;
    // Compared in each case, so a case that leaves it out also demands that no message is shown.
    std::string message = "";
    bool information = false;
};

// GoogleTest finds this overload through the type's namespace and prints the case's name in
// failures, instead of the bytes of the struct.
void PrintTo(const ReleaseCase& c, std::ostream* os) {
    *os << c.name;
}

class InventoryReleaseTest : public InventoryFixture,
                             public ::testing::WithParamInterface<ReleaseCase> {
  protected:
    V3 Where(const Spot& spot) const { return spot.node >= 0 ? ArrangedAt(spot.node) : spot.point; }
};

float HeroMinDamage() {
    return Player::MIN_DAMAGE.Value();
}

// A level without data adds nothing, so the same sum can be used whether or not a weapon is worn.
float WeaponMinDamage(int32_t level) {
    const Weapons* data = AppManager::GetDataWeapons(level);
    return data ? static_cast<float>(data->mindmg) : 0;
}

// Runs one gesture to its end and then compares everything a drop may touch, so a rule that moves
// the right node but forgets the count, the save or the hero's damage fails as well.
TEST_P(InventoryReleaseTest, TheFirstRuleThatFitsDecides) {
    const ReleaseCase& c = GetParam();
    UserData::Instance.weapons = c.saved_items;
    UserData::Instance.weapons_box = c.saved_boxes;
    UserData::Instance.weapon_equipment_char_level = c.worn;
    // Read before the start, because starting puts the saved weapon on the hero and its damage
    // into this value. The assert below confirms that exactly the worn weapon's damage was added.
    const float bare_damage = HeroMinDamage();
    Start();
    Arrange();
    const float base = bare_damage;  // no other equipment is worn
    ASSERT_FLOAT_EQ(HeroMinDamage(), base + WeaponMinDamage(c.worn));
    const size_t boxes = c.saved_boxes.size();

    if (c.drag)
        Drag(Where(c.from), Where(c.to));
    else
        Tap(Where(c.from));

    // The flight has to be over by now: input is accepted again and no node is left in hand.
    EXPECT_TRUE(touch->is_ready);
    EXPECT_FALSE(touch->node_hold);
    EXPECT_EQ(inventory->GetTabId(), c.tab_after);

    const auto& items = *inventory->GetItemList(Tab::Weapons);
    // Fatal on a mismatch, because the loop reads the expected items by the same index.
    ASSERT_EQ(items.size(), c.items.size());
    std::vector<int32_t> levels;
    for (size_t i = 0; i < items.size(); ++i) {
        const INode& node = *items[i];
        levels.push_back(c.items[i].level);
        EXPECT_EQ(node.GetLevel(), c.items[i].level) << "item " << i;
        EXPECT_TRUE(node.gameObject().activeSelf()) << "item " << i;
        // Both the node's own position and the drawn one must have arrived. A node that rests in
        // the right place but is drawn elsewhere would pass a check of the first alone.
        if (c.items[i].at) {
            EXPECT_NEAR(node.GetPosition().x, c.items[i].at->x, 1e-4) << "item " << i;
            EXPECT_NEAR(node.GetPosition().y, c.items[i].at->y, 1e-4) << "item " << i;
            EXPECT_NEAR(node.GetRendererPosition().x, c.items[i].at->x, 1e-4) << "item " << i;
            EXPECT_NEAR(node.GetRendererPosition().y, c.items[i].at->y, 1e-4) << "item " << i;
        }
        EXPECT_TRUE(inventory->IsPositionInRangeGrid(V3(node.GetPosition()))) << "item " << i;
    }
    // Boxes count towards the places in use and none of these cases opens or removes one, so the
    // number of saved boxes still applies. One item and one box give 2.
    EXPECT_EQ(Contains::Inventory_weapon_quantity, static_cast<int32_t>(items.size() + boxes));
    // The save is compared as a set of levels with repeats, since its order need not follow the
    // order of the nodes.
    std::vector<int32_t> saved = UserData::Instance.weapons;
    std::sort(saved.begin(), saved.end());
    std::sort(levels.begin(), levels.end());
    EXPECT_EQ(saved, levels);

    EXPECT_EQ(UserData::Instance.weapon_equipment_char_level, c.worn_after);
    EXPECT_EQ(ui_mid->image_icon_weapons->gameObject().activeSelf(), c.worn_after > 0);
    if (c.worn_after > 0) {
        EXPECT_EQ(ui_mid->image_icon_weapons->sprite->name,
                  ui_mid->weapon_icons.GetIcon(c.worn_after));
    }
    // Starting again from the bare value shows that the old weapon's damage was taken off: after a
    // 7 gives way to a 3, only the 3's damage may be left on the hero.
    EXPECT_FLOAT_EQ(HeroMinDamage(), base + WeaponMinDamage(c.worn_after));
    // Each equip event is logged as 1, so n events must give exactly n ones; an event of another
    // kind would differ in value.
    EXPECT_EQ(log->equip, std::vector<int32_t>(static_cast<size_t>(c.equip_events), 1));

    EXPECT_EQ(messages->text_message->text, c.message);
    EXPECT_EQ(messages->IsEnabledInformation(), c.information);
}

// A save taken while the nodes still fly already holds the outcome: it is recorded on release.
TEST_P(InventoryReleaseTest, TheSaveHoldsTheOutcomeFromTheRelease) {
    const ReleaseCase& c = GetParam();
    UserData::Instance.weapons = c.saved_items;
    UserData::Instance.weapons_box = c.saved_boxes;
    UserData::Instance.weapon_equipment_char_level = c.worn;
    Start();
    Arrange();
    std::vector<int32_t> outcome;
    for (const Placed& item : c.items) outcome.push_back(item.level);
    std::sort(outcome.begin(), outcome.end());
    // Used at three moments with the same expectation. The boxes are compared unsorted, as no case
    // may touch them.
    auto expect_saved = [&](const char* when) {
        std::vector<int32_t> saved = UserData::Instance.weapons;
        std::sort(saved.begin(), saved.end());
        EXPECT_EQ(saved, outcome) << when;
        EXPECT_EQ(UserData::Instance.weapon_equipment_char_level, c.worn_after) << when;
        EXPECT_EQ(UserData::Instance.weapons_box, c.saved_boxes) << when;
    };

    if (c.drag) {
        // The first check must follow the release directly. Ticking frames here would let a save
        // written only on landing pass.
        DragAndRelease(Where(c.from), Where(c.to));
    } else {
        Press(Where(c.from));
        Release(Where(c.from));
    }
    expect_saved("on release");
    // Three frames leave the nodes on their way, and sixty more let them land. Checking at both
    // points shows that neither the flight nor the landing writes the outcome a second time or
    // puts back an older state.
    Tick(3);
    expect_saved("in flight");
    Tick(60);
    expect_saved("at rest");
}

// The resting places of the first three arranged nodes, named so that the expected positions below
// can be read against them.
const V3 kA = ArrangedAt(0);
const V3 kB = ArrangedAt(1);
const V3 kC = ArrangedAt(2);

// At 0.6 beside kB the pointer misses the node there, so the item is placed even though the two
// overlap. Merging 3 and 3 in the bag leaves a 4 where the target lay, while 3 onto a worn 3 makes
// the slot a 4. At level 30 equal items no longer merge: the one in hand goes back where it came
// from and the message appears. A worn 7 dropped onto a 3 trades places with it, so the 3 is worn
// and the 7 lies at kA.
INSTANTIATE_TEST_SUITE_P(
    Rules, InventoryReleaseTest,
    ::testing::Values(
        ReleaseCase{"tap_shows_the_information",
                    {3},
                    {},
                    0,
                    Node(0),
                    Node(0),
                    false,
                    {{3, kA}},
                    0,
                    0,
                    Tab::Weapons,
                    "",
                    true},
        ReleaseCase{"nothing_held_onto_a_slot_switches_the_tab",
                    {3},
                    {},
                    0,
                    At(kFree),
                    At(kArmorSlot),
                    true,
                    {{3, kA}},
                    0,
                    0,
                    Tab::Armor},
        ReleaseCase{"place_on_free_space",
                    {3, 5},
                    {},
                    0,
                    Node(0),
                    At(kFree),
                    true,
                    {{3, kFree}, {5, kB}},
                    0,
                    0},
        ReleaseCase{"place_overlapping_where_the_pointer_finds_no_node",
                    {3, 5},
                    {},
                    0,
                    Node(0),
                    At(kB + V3{0.6f, 0, 0}),
                    true,
                    {{3, kB + V3{0.6f, 0, 0}}, {5, kB}},
                    0,
                    0},
        ReleaseCase{"delete", {3, 5}, {}, 0, Node(0), At(kDelete), true, {{5, kB}}, 0, 0},
        ReleaseCase{"delete_an_item_taken_from_the_slot",
                    {5},
                    {},
                    7,
                    At(kWeaponSlot),
                    At(kDelete),
                    true,
                    {{5, kA}},
                    0,
                    1},
        ReleaseCase{"equip_into_an_empty_slot",
                    {3, 5},
                    {},
                    0,
                    Node(0),
                    At(kWeaponSlot),
                    true,
                    {{5, kB}},
                    3,
                    1},
        ReleaseCase{"equip_into_an_occupied_slot",
                    {3, 5},
                    {},
                    7,
                    Node(0),
                    At(kWeaponSlot),
                    true,
                    {{5, kB}, {7, std::nullopt}},
                    3,
                    1},
        ReleaseCase{"equal_onto_the_worn_item_merges_into_it",
                    {3, 5},
                    {},
                    3,
                    Node(0),
                    At(kWeaponSlot),
                    true,
                    {{5, kB}},
                    4,
                    1},
        ReleaseCase{"equal_onto_the_worn_item_at_the_top_flies_back",
                    {30, 5},
                    {},
                    30,
                    Node(0),
                    At(kWeaponSlot),
                    true,
                    {{30, kA}, {5, kB}},
                    30,
                    0,
                    Tab::Weapons,
                    "Max Level!!!"},
        ReleaseCase{"return_home_from_another_kinds_slot",
                    {3, 5},
                    {},
                    0,
                    Node(0),
                    At(kArmorSlot),
                    true,
                    {{3, kA}, {5, kB}},
                    0,
                    0},
        ReleaseCase{"return_home_from_a_box", {3}, {2}, 0, Node(0), Node(1), true, {{3, kA}}, 0, 0},
        ReleaseCase{
            "back_to_the_slot", {3}, {}, 7, At(kWeaponSlot), At(kOutside), true, {{3, kA}}, 7, 2},
        ReleaseCase{
            "swap_from_the_bag", {3, 5}, {}, 0, Node(0), Node(1), true, {{3, kB}, {5, kA}}, 0, 0},
        ReleaseCase{"swap_from_the_slot_wears_the_target",
                    {3},
                    {},
                    7,
                    At(kWeaponSlot),
                    Node(0),
                    true,
                    {{7, kA}},
                    3,
                    2},
        ReleaseCase{"same_level_at_the_top_flies_back",
                    {30, 30},
                    {},
                    0,
                    Node(0),
                    Node(1),
                    true,
                    {{30, kA}, {30, kB}},
                    0,
                    0,
                    Tab::Weapons,
                    "Max Level!!!"},
        ReleaseCase{"same_level_at_the_top_from_the_slot_goes_back_in",
                    {30},
                    {},
                    30,
                    At(kWeaponSlot),
                    Node(0),
                    true,
                    {{30, kA}},
                    30,
                    2,
                    Tab::Weapons,
                    "Max Level!!!"},
        ReleaseCase{"merge_from_the_bag",
                    {3, 3, 5},
                    {},
                    0,
                    Node(0),
                    Node(1),
                    true,
                    {{4, kB}, {5, kC}},
                    0,
                    0},
        ReleaseCase{"merge_from_the_slot_leaves_it_empty",
                    {3},
                    {},
                    3,
                    At(kWeaponSlot),
                    Node(0),
                    true,
                    {{4, kA}},
                    0,
                    1}),
    [](const ::testing::TestParamInfo<ReleaseCase>& info) { return info.param.name; });

TEST_F(InventoryFixture, TheInformationPanelOfATapClosesOnTheNextRelease) {
    UserData::Instance.weapons = {3};
    Start();
    Arrange();
    Tap(ArrangedAt(0));
    ASSERT_TRUE(messages->IsEnabledInformation());
    EXPECT_EQ(messages->text_level->text, "3");
    // The second tap lands on free space, so no other item's information can open in place of the
    // first.
    Tap(kFree);
    EXPECT_FALSE(messages->IsEnabledInformation());
}

TEST_F(InventoryFixture, APressWhileADialogIsOpenBeginsNothing) {
    UserData::Instance.weapons = {3};
    Start();
    Arrange();
    // The flag is set directly, with no dialog built. The drag ends on the delete icon because
    // there a press that did get through would remove the item and be noticed.
    Dialog::IsEnabled = true;
    Drag(ArrangedAt(0), kDelete);
    EXPECT_EQ(Levels(Tab::Weapons), std::vector<int32_t>{3});
    EXPECT_EQ(UserData::Instance.weapons, std::vector<int32_t>{3});
}

TEST_F(InventoryFixture, ADragFromAnEmptySlotOnlySwitchesTheTab) {
    UserData::Instance.weapons = {3};
    Start();
    Arrange();
    // With nothing worn there is no node to take out, so the press acts as a choice of tab: no
    // item appears in the shield tab, its count stays 0 and no equip event is sent.
    Drag(kShieldSlot, kFree);
    EXPECT_EQ(inventory->GetTabId(), Tab::Shield);
    EXPECT_TRUE(inventory->GetItemList(Tab::Shield)->empty());
    EXPECT_EQ(Contains::Inventory_shield_quantity, 0);
    EXPECT_TRUE(log->equip.empty());
}

}  // namespace
}  // namespace inventory_test
