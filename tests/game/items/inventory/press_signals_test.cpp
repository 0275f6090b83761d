// What lies over the inventory hears its presses: it may take a press before the inventory acts
// on it, and hears every press the inventory heard as a tap, except one that opened a box.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/items/inventory/inventory_fixture.h"

namespace inventory_test {
namespace {

struct Listener : engine::Behaviour {
    bool take = false;
    int taps = 0;
    void OnPress(InventoryPress& press) { press.taken = take; }
    void OnTap() { ++taps; }
    engine::Subscription on_press, on_tap;
};

struct PressCase {
    const char* name;
    bool taken;
    int at;  // arranged node: 0 the item, 1 the box
    bool holds;
    bool box_opens;
    int taps;
};

class InventoryPressTest : public InventoryFixture,
                           public ::testing::WithParamInterface<PressCase> {};

TEST_P(InventoryPressTest, ATakenPressIsLeftAloneAndEveryHeardPressButABoxIsATap) {
    const PressCase& c = GetParam();
    UserData::Instance.weapons = {2};
    UserData::Instance.weapons_box = {1};
    Start();
    Arrange();
    auto& listener = engine::CreateGameObject("listener").AddComponent<Listener>();
    listener.take = c.taken;
    listener.on_press = touch->on_press.Subscribe(
        engine::Callback<InventoryPress&>::Bind(&listener, &Listener::OnPress));
    listener.on_tap =
        touch->on_tap.Subscribe(engine::Callback<>::Bind(&listener, &Listener::OnTap));

    Press(ArrangedAt(c.at));
    EXPECT_EQ(touch->node_hold != nullptr, c.holds);
    EXPECT_EQ(touch->is_touch_begin, c.holds);
    EXPECT_EQ(inventory->GetBoxList(Tab::Weapons)->empty(), c.box_opens);
    EXPECT_EQ(listener.taps, c.taps);
}

INSTANTIATE_TEST_SUITE_P(Cases, InventoryPressTest,
                         ::testing::Values(PressCase{"item", false, 0, true, false, 1},
                                           PressCase{"item_taken", true, 0, false, false, 1},
                                           PressCase{"box", false, 1, false, true, 0},
                                           PressCase{"box_taken", true, 1, false, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace inventory_test
