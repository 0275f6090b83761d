// Where nodes come to rest: restored and new nodes keep clear of each other, and a drop finds
// the node under the finger, never the one in hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "tests/game/items/inventory/inventory_fixture.h"

namespace inventory_test {
namespace {

bool Overlap(const INode& a, const INode& b) {
    return std::fabs(a.GetPosition().x - b.GetPosition().x) < 1 &&
           std::fabs(a.GetPosition().y - b.GetPosition().y) < 1;
}

std::vector<const INode*> NodesOf(const Inventory& inventory, Tab id) {
    std::vector<const INode*> out;
    for (const auto* list : {inventory.GetItemList(id), inventory.GetBoxList(id)})
        for (const auto& node : *list) out.push_back(node.get());
    return out;
}

class InventoryPlacementTest : public InventoryFixture,
                               public ::testing::WithParamInterface<uint32_t> {};

// A full tab (four places and eight from gear) of restored items and boxes, then crafted boxes.
TEST_P(InventoryPlacementTest, RestoredAndNewNodesNeverOverlapWhileTheRegionHasRoom) {
    engine::Random::InitState(GetParam());
    UserData::Instance.weapons = {1, 1, 2, 3, 3, 4};
    UserData::Instance.weapons_box = {1, 1};
    Contains::Inventory_weapon_quantity_added = 8;
    Start();
    while (InstanceCraftItem(*inventory)) {
    }
    const std::vector<const INode*> nodes = NodesOf(*inventory, Tab::Weapons);
    ASSERT_EQ(nodes.size(), 12u);
    for (size_t i = 0; i < nodes.size(); ++i)
        for (size_t j = i + 1; j < nodes.size(); ++j)
            EXPECT_FALSE(Overlap(*nodes[i], *nodes[j])) << "nodes " << i << " and " << j;
}

// Twenty-five seeds: each is a process of its own under ctest, a third of a second under the
// sanitizers, and more seeds only repeat the same check.
INSTANTIATE_TEST_SUITE_P(Seeds, InventoryPlacementTest, ::testing::Range(1u, 26u));

TEST_F(InventoryFixture, TheHitTestSkipsTheNodeInHand) {
    UserData::Instance.weapons = {3, 3};
    Start();
    INode* first = inventory->GetEquipments(0, Tab::Weapons);
    INode* second = inventory->GetEquipments(1, Tab::Weapons);
    first->SetPosition({0, -2});
    second->SetPosition({0.1f, -2});
    const V3 p{0.05f, -2, 0};
    EXPECT_EQ(inventory->GetItemWithPosition(p, Tab::Weapons), first);
    EXPECT_EQ(inventory->GetItemWithPosition(p, Tab::Weapons, first), second);
    EXPECT_EQ(inventory->GetItemWithPosition(p, Tab::Weapons, second), first);
    EXPECT_EQ(inventory->GetItemWithPosition({-0.45f, -2, 0}, Tab::Weapons, first), nullptr);
}

// Two equal items resting at almost the same point: the one picked up is carried away and back
// onto its twin, and they merge.
TEST_F(InventoryFixture, AnItemDroppedOnItsOverlappingTwinMerges) {
    UserData::Instance.weapons = {1, 1};
    Start();
    const V3 a = ArrangedAt(1);
    const V3 b = a + V3{0.05f, 0.05f, 0};
    INode* first = inventory->GetEquipments(0, Tab::Weapons);
    INode* second = inventory->GetEquipments(1, Tab::Weapons);
    first->SetPosition(a.xy());
    first->SetRendererPosition(a);
    second->SetPosition(b.xy());
    second->SetRendererPosition(b);

    Press(a);
    ASSERT_EQ(touch->node_hold.get(), first);
    for (V3 at : {V3::Lerp(a, kFree, 0.5f), kFree, V3::Lerp(kFree, b, 0.5f), b}) {
        engine::Input::InjectPointerMove(Screen(at).xy());
        Tick();
    }
    Release(b);
    Tick(60);

    EXPECT_EQ(Levels(Tab::Weapons), std::vector<int32_t>{2});
    EXPECT_EQ(UserData::Instance.weapons, std::vector<int32_t>{2});
    EXPECT_EQ(Contains::Inventory_weapon_quantity, 1);
    EXPECT_TRUE(touch->is_ready);
}

}  // namespace
}  // namespace inventory_test
