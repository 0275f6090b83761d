// The state machine's order of steps: init on adding, end before enter on a change, no
// change to the current class, re-entry through UpdateCurrentState.
#include "game/framework/state_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The states and the change notice write into the same list, so their order relative to each other
// can be checked.
struct Owner {
    std::vector<std::string> calls;
    void Changed() { calls.push_back("changed"); }
};

// Each letter makes a class of its own, which the machine needs: it finds its states by class. Two
// Probe<'a'> objects are the same state to it.
template <char Name>
struct Probe : IState<Owner> {
    // Goes through param, the owner, so the machine has to set param before it calls OnInit.
    void log(const char* step) { param->calls.push_back(std::string(1, Name) + "." + step); }
    void OnInit() override { log("init"); }
    void EnterState() override { log("enter"); }
    void UpdateState() override { log("update"); }
    void AfterUpdateState() override { log("after"); }
    void End() override { log("end"); }
};
using A = Probe<'a'>;
using B = Probe<'b'>;

class StateMachineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        machine.AddState(std::make_shared<A>());
        machine.AddState(std::make_shared<B>());
        on_changed = machine.OnStateChanged.Subscribe(
            engine::Callback<>::Unguarded(&owner, &Owner::Changed));
        // Drops the two init steps that adding the states has just logged.
        owner.calls.clear();
    }
    // Empties the list as it returns it, so each expectation covers only the steps since the
    // previous Take.
    std::vector<std::string> Take() { return std::exchange(owner.calls, {}); }
    Owner owner;
    // Holds a pointer to owner, which is declared first and so outlives the machine.
    StateMachine<Owner> machine{&owner};
    engine::Subscription on_changed;
};

TEST_F(StateMachineTest, ChangeStateEndsTheOldEntersTheNewThenNotifies) {
    A* a = machine.ChangeState<A>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->machine, &machine);
    // There is no "end" on the first change, as no state was current before it.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.enter", "changed"}));
    machine.UpdateMachine();
    machine.AfterUpdateMachine();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.update", "a.after"}));
    machine.ChangeState<B>();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.end", "b.enter", "changed"}));
    EXPECT_EQ(machine.GetPreviousState(), a);
}

TEST_F(StateMachineTest, ChangingToTheCurrentClassDoesNothing) {
    B* b = machine.ChangeState<B>();
    Take();
    EXPECT_EQ(machine.ChangeState<B>(), b);
    EXPECT_TRUE(Take().empty());
    // A change to the current class is not recorded either: otherwise b would now be its own
    // predecessor.
    EXPECT_EQ(machine.GetPreviousState(), nullptr);
}

TEST_F(StateMachineTest, UpdateCurrentStateReentersWithoutNotifying) {
    auto current = std::make_shared<A>();
    // Replaces the A from SetUp, so that the test holds the very object the machine will enter.
    machine.AddState(current);
    machine.ChangeState<A>();
    Take();
    machine.UpdateCurrentState(current);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.end", "a.enter"}));
    EXPECT_EQ(machine.GetCurrentState(), current.get());
    // Unlike ChangeState to the same class, the re-entry does move the current state into the
    // previous one, so both are now the same object.
    EXPECT_EQ(machine.GetPreviousState(), current.get());
}

TEST_F(StateMachineTest, AddingASecondStateOfAClassReplacesItAndInitsEach) {
    auto replacement = std::make_shared<A>();
    machine.AddState(replacement);
    // The one init belongs to the replacement; the first A had its own in SetUp.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.init"}));
    EXPECT_EQ(machine.ChangeState<A>(), replacement.get());
}

TEST_F(StateMachineTest, UnknownClassOrNoStateChangesNothing) {
    // A separate machine to which no state was added. Updating it must be harmless, and asking for
    // A must give null and leave no state current.
    StateMachine<Owner> empty{&owner};
    empty.UpdateMachine();
    empty.AfterUpdateMachine();
    EXPECT_EQ(empty.ChangeState<A>(), nullptr);
    EXPECT_EQ(empty.GetCurrentState(), nullptr);
    EXPECT_TRUE(Take().empty());
}

}  // namespace
