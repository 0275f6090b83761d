// Trigger contacts fire once when they begin; a press reaches the topmost collider under it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

// Tests place boxes with Make, step the world and compare the strings that Recorder writes:
// "me<other" for a trigger contact and "name.down" for a press. All recorders of a test share one
// log, so the order between objects is checked as well. Contacts last from one Tick to the next,
// so the sequence of moves and steps within a test matters.
constexpr float kStep = 1.0f / 60;

// The log pointer must be set before a hook can fire, as neither hook checks it. Make sets it
// right after adding the component.
struct Recorder : Behaviour {
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override {
        log->push_back(gameObject().name + "<" + other.gameObject().name);
    }
    void OnMouseDown() override { log->push_back(gameObject().name + ".down"); }
};

class PhysicsTest : public ::testing::Test {
  protected:
    BoxCollider2D& Make(const std::string& name, Vector3 position, bool trigger) {
        GameObject& o = CreateGameObject(name);
        o.transform().localPosition = position;
        o.AddComponent<Recorder>().log = &log;
        // The size stays at its default; the distances used in the tests fit a box with sides of
        // 1.
        auto& box = o.AddComponent<BoxCollider2D>();
        box.isTrigger = trigger;
        return box;
    }

    World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    std::vector<std::string> log;
};

TEST_F(PhysicsTest, EnterFiresOncePerNewContactOnBothSides) {
    BoxCollider2D& coin = Make("coin", {0, 0, 0}, true);
    Make("bag", {0.5f, 0, 0}, false);
    Make("far", {5, 5, 0}, false);
    Make("wall", {5.5f, 5, 0}, false);  // touches "far", but neither is a trigger

    struct Step {
        float coin_x;
        std::vector<std::string> expected;
    };
    const Step steps[] = {
        {0, {"coin<bag", "bag<coin"}},     // begins
        {0.2f, {}},                        // stays
        {3, {}},                           // separates
        {0.9f, {"coin<bag", "bag<coin"}},  // touches again
    };
    // The same coin moves on from step to step. Its distance to the bag is 0.5, 0.3, 2.5 and then
    // 0.4, so only the first and last steps begin a contact.
    for (const Step& s : steps) {
        log.clear();
        coin.transform().localPosition.x = s.coin_x;
        world.Tick(kStep);
        EXPECT_EQ(log, s.expected) << "coin at x = " << s.coin_x;
    }
}

TEST_F(PhysicsTest, ScaleOffsetAndStateDecideTheContact) {
    BoxCollider2D& coin = Make("coin", {0, 0, 0}, true);
    BoxCollider2D& bag = Make("bag", {3, 0, 0}, false);
    world.Tick(kStep);
    EXPECT_TRUE(log.empty());

    // Half of 5.2 is 2.6, and with the coin's 0.5 that reaches 3.1, just over the distance of 3. A
    // signed width would miss it.
    bag.transform().localScale = {-5.2f, 1, 1};  // a mirrored box still has a size
    world.Tick(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"coin<bag", "bag<coin"}));

    log.clear();
    bag.enabled = false;
    world.Tick(kStep);
    bag.enabled = true;
    coin.offset = {0, 3};  // the box moves off its object
    world.Tick(kStep);
    coin.offset = {};
    world.Tick(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"coin<bag", "bag<coin"}))
        << "disabling ends the contact; the offset keeps them apart for one frame";

    log.clear();
    // A frame spent inactive ends the contact, so it begins anew afterwards. The bag's collider
    // still takes part; only its recorder is off.
    coin.gameObject().SetActive(false);
    world.Tick(kStep);
    coin.gameObject().SetActive(true);
    bag.gameObject().GetComponent<Recorder>()->set_enabled(false);
    world.Tick(kStep);
    EXPECT_EQ(log, std::vector<std::string>{"coin<bag"}) << "only enabled behaviours hear it";
}

TEST_F(PhysicsTest, DestroyedColliderLeavesTheContactSet) {
    Make("coin", {0, 0, 0}, true);
    BoxCollider2D& bag = Make("bag", {0, 0, 0}, false);
    world.Tick(kStep);
    Destroy(&bag.gameObject());
    world.Tick(kStep);
    log.clear();
    // The new box stands exactly where the old one did and must count as a new contact. The second
    // Tick shows that it is reported once.
    Make("bag2", {0, 0, 0}, false);
    world.Tick(kStep);
    world.Tick(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"coin<bag2", "bag2<coin"}));
}

TEST_F(PhysicsTest, PressReachesOnlyTheTopmostColliderUnderThePointer) {
    CreateGameObject("cam").AddComponent<Camera>();  // the view spans x -4.5..4.5, y -8..8
    Make("under", {0, 0, 0}, false);
    // Same place as "under" but made later, so it gets the press. Being a trigger, it also causes
    // the two contact entries at the start of the log.
    Make("over", {0, 0, 0}, true);
    Make("aside", {3, 3, 0}, false);
    Input::InjectPointer(true, {540, 960});  // the world's origin
    world.Tick(kStep);
    world.Tick(kStep);  // held: no second press
    Input::InjectPointer(false, {540, 960});
    // The release and the new press both arrive before one Tick, and the press must still count.
    // 900 and 1320 pixels give the world point (3, 3).
    Input::InjectPointer(true, {540 + 3 * 120, 960 + 3 * 120});  // 120 px per unit
    world.Tick(kStep);
    world.Tick(kStep);
    Input::InjectPointer(false, {10, 10});
    // This maps to about (-4.4, -7.9), inside the view but away from each box.
    Input::InjectPointer(true, {10, 10});  // on nothing
    world.Tick(kStep);
    world.Tick(kStep);
    EXPECT_EQ(log,
              (std::vector<std::string>{"under<over", "over<under", "over.down", "aside.down"}));
}

}  // namespace
}  // namespace engine
