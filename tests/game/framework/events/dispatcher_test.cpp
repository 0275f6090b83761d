// The event table: registration order, removal by equality, nested posts, the empty entry
// dropped on post, events as sent, the entry points without a dispatcher, and a handle that
// outlives it.
#include "game/framework/events/action_event_dispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/core/events/action_events.h"

namespace {

using ID = ActionEvents;

// Shared by all listeners, so that the order between them can be seen. It outlives each test, and
// SetUp must therefore clear it.
std::vector<std::string> calls;

struct Listener {
    explicit Listener(std::string label) : name(std::move(label)) {}
    std::string name;
    // Runs inside the callback, after the name is recorded; tests use it to post or to change
    // registrations in the middle of a post.
    std::function<void()> also;
    template <class E>
    void OnEvent(const E&) {
        calls.push_back(name);
        if (also) also();
    }
    template <class E>
    void OnOther(const E&) {
        // Takes the same event as OnEvent but is another method, so a callback to it must not
        // equal one to OnEvent.
        calls.push_back(name + ".other");
    }
    template <class E>
    ActionCallback<E> Event() {
        // Makes a fresh callback each time, so removal by it works only through equality of object
        // and method. It is unguarded: the listener must be alive whenever its event is posted.
        return ActionCallback<E>::Unguarded(this, &Listener::OnEvent<E>);
    }
};

class DispatcherTest : public ::testing::Test {
  protected:
    void SetUp() override { calls.clear(); }
    // Not part of SetUp, because one test has to begin without a dispatcher.
    ActionEventDispatcher& MakeDispatcher() {
        return engine::CreateGameObject("events").AddComponent<ActionEventDispatcher>();
    }
    // Registers for the rest of the test.
    void Keep(engine::Subscription handle) { handles.push_back(std::move(handle)); }
    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    // Declared after the world, so the handles are let go while it still exists.
    std::vector<engine::Subscription> handles;
};

TEST_F(DispatcherTest, CallbacksRunInRegistrationOrderOncePerOccurrence) {
    ActionEventDispatcher& events = MakeDispatcher();
    Listener a{"a"}, b{"b"};
    Keep(events.RegisterEvent(a.Event<ID::RefreshCoin>()));
    Keep(events.RegisterEvent(b.Event<ID::RefreshCoin>()));
    // The same callback a second time is a registration of its own, so "a" is heard twice. The
    // next one is for another event and must stay silent.
    Keep(events.RegisterEvent(a.Event<ID::RefreshCoin>()));
    Keep(events.RegisterEvent(b.Event<ID::RefreshDiamond>()));
    events.PostEvent(ID::RefreshCoin{});
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
}

struct RemovalCase {
    const char* label;
    int registrations;  // of a.OnEvent, with b.OnEvent between the first two
    bool remove_other_method;
    std::vector<std::string> expected;
};

class DispatcherRemovalTest : public DispatcherTest,
                              public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(DispatcherRemovalTest, AFreshCallbackForTheSameObjectAndMethodRemovesTheLastOccurrence) {
    const RemovalCase& c = GetParam();
    ActionEventDispatcher& events = MakeDispatcher();
    Listener a{"a"}, b{"b"};
    for (int i = 0; i < c.registrations; ++i) {
        Keep(events.RegisterEvent(a.Event<ID::AddCoinUI>()));
        // Placing b between the two a's shows which one was removed: from a, b, a, dropping the
        // last leaves a, b, while dropping the first would leave b, a.
        if (i == 0) Keep(events.RegisterEvent(b.Event<ID::AddCoinUI>()));
    }
    using Coins = ActionCallback<ID::AddCoinUI>;
    // Neither choice passes a stored callback. OnOther was not registered, so asking to remove it
    // must leave the list as it was.
    events.RemoveEvent(c.remove_other_method
                           ? Coins::Unguarded(&a, &Listener::OnOther<ID::AddCoinUI>)
                           : Coins::Unguarded(&a, &Listener::OnEvent<ID::AddCoinUI>));
    events.PostEvent(ID::AddCoinUI{5});
    EXPECT_EQ(calls, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DispatcherRemovalTest,
                         ::testing::Values(RemovalCase{"only", 1, false, {"b"}},
                                           RemovalCase{"twice_keeps_first", 2, false, {"a", "b"}},
                                           RemovalCase{
                                               "other_method_is_not_equal", 1, true, {"a", "b"}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DispatcherTest, EmptyEntryStaysUntilPostedThenIsDeletedAndCanBeMadeAgain) {
    ActionEventDispatcher& events = MakeDispatcher();
    Listener a{"a"};
    Keep(events.RegisterEvent(a.Event<ID::RefreshGear>()));
    events.RemoveEvent(a.Event<ID::RefreshGear>());
    // Removing the last callback leaves the entry in place, without callbacks; the post that
    // follows is what drops it.
    EXPECT_TRUE(events.HasEntry<ID::RefreshGear>());
    events.PostEvent(ID::RefreshGear{1});
    EXPECT_FALSE(events.HasEntry<ID::RefreshGear>());
    EXPECT_TRUE(calls.empty());
    // Registering after the drop must create the entry again, and the next post must reach it.
    Keep(events.RegisterEvent(a.Event<ID::RefreshGear>()));
    events.PostEvent(ID::RefreshGear{1});
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(DispatcherTest, NestedPostRunsToCompletionBeforeTheOuterChainContinues) {
    ActionEventDispatcher& events = MakeDispatcher();
    Listener outer{"outer"}, inner1{"inner1"}, inner2{"inner2"}, last{"last"};
    // Posts a second event while the first is still going through its listeners. It runs at once:
    // queued until the end, it would give outer, last, inner1, inner2 instead.
    outer.also = [&] { events.PostEvent(ID::RefreshDiamond{}); };
    Keep(events.RegisterEvent(outer.Event<ID::RefreshCoin>()));
    Keep(events.RegisterEvent(last.Event<ID::RefreshCoin>()));
    Keep(events.RegisterEvent(inner1.Event<ID::RefreshDiamond>()));
    Keep(events.RegisterEvent(inner2.Event<ID::RefreshDiamond>()));
    events.PostEvent(ID::RefreshCoin{});
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner1", "inner2", "last"}));
}

TEST_F(DispatcherTest, ChangesMadeDuringAPostApplyFromTheNextPost) {
    ActionEventDispatcher& events = MakeDispatcher();
    Listener first{"first"}, removed{"removed"}, added{"added"};
    first.also = [&] {
        events.RemoveEvent(removed.Event<ID::RefreshBoost>());
        Keep(events.RegisterEvent(added.Event<ID::RefreshBoost>()));
        // Lets the change happen once, so the second post runs over a list that is no longer being
        // altered.
        first.also = nullptr;
    };
    Keep(events.RegisterEvent(first.Event<ID::RefreshBoost>()));
    Keep(events.RegisterEvent(removed.Event<ID::RefreshBoost>()));
    events.PostEvent(ID::RefreshBoost{2});
    // The post under way keeps the list it began with: "removed" is still called although it was
    // taken out before its turn, and "added" has to wait.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "removed"}));
    calls.clear();
    events.PostEvent(ID::RefreshBoost{2});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

// What a listener reads is what was sent; an event of another type (the tab as a number, say)
// reaches only that type's listeners, where it once reached these and failed as they read it.
TEST_F(DispatcherTest, ListenersReadTheEventAsItWasSentAndOtherTypesDoNotReachThem) {
    ActionEventDispatcher& events = MakeDispatcher();
    // Starts at a value that is not sent below, so reading Shield proves that the listener got the
    // event's own content.
    TabInventoryId tab = TabInventoryId::None;
    Listener after{"after"};
    struct Reader {
        // Points at the test's variable, so the value heard can still be checked after the post
        // returns.
        TabInventoryId* tab;
        void OnCount(const ID::RefreshInventoryCount& event) {
            *tab = event.tab;
            calls.push_back("reader");
        }
    } reader{&tab};
    Keep(events.RegisterEvent(
        ActionCallback<ID::RefreshInventoryCount>::Unguarded(&reader, &Reader::OnCount)));
    Keep(events.RegisterEvent(after.Event<ID::RefreshInventoryCount>()));
    events.PostEvent(ID::RefreshInventoryCount{TabInventoryId::Shield});
    EXPECT_EQ(tab, TabInventoryId::Shield);
    EXPECT_EQ(calls, (std::vector<std::string>{"reader", "after"}));
    calls.clear();
    // This event also carries a tab, yet it is a different type. Had it reached the reader, the
    // tab would now be Armor.
    events.PostEvent(ID::EquipItem{TabInventoryId::Armor});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(tab, TabInventoryId::Shield);
}

TEST_F(DispatcherTest, WithoutADispatcherTheEntryPointsDoNothingAndForgetRegistrations) {
    Listener a{"a"};
    // With no dispatcher the handle comes back empty and tests false, while posting and removing
    // return null.
    EXPECT_FALSE(ActionExtension::RegisterActionEvent(a.Event<ID::RefreshCoin>()));
    EXPECT_EQ(ActionExtension::PostActionEvent(ID::RefreshCoin{}), nullptr);
    EXPECT_EQ(ActionExtension::RemoveActionEvent(a.Event<ID::RefreshCoin>()), nullptr);
    ActionEventDispatcher& events = MakeDispatcher();
    EXPECT_EQ(ActionExtension::PostActionEvent(ID::RefreshCoin{}), &events);
    // The registration tried earlier was not saved up for a dispatcher made later, so this post
    // reaches nobody.
    EXPECT_TRUE(calls.empty());
    engine::Subscription registered =
        ActionExtension::RegisterActionEvent(a.Event<ID::RefreshCoin>());
    EXPECT_TRUE(registered);
    ActionExtension::PostActionEvent(ID::RefreshCoin{});
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

struct ListenerBehaviour : engine::Behaviour {
    static inline int heard = 0;  // static, so a wrong call is seen without touching the dead
    void OnEvent(const ActionEvents::AddCoinUI&) { ++heard; }
};

TEST_F(DispatcherTest, ADestroyedListenerThatForgotToUnsubscribeIsNotCalled) {
    ActionEventDispatcher& events = MakeDispatcher();
    engine::GameObject& view = engine::CreateGameObject("view");
    auto& listener = view.AddComponent<ListenerBehaviour>();
    // Bind, unlike the Unguarded used elsewhere here, ties the callback to the behaviour's life.
    // The test keeps the handle throughout, so the silence after the destruction cannot come from
    // unsubscribing.
    Keep(events.RegisterEvent(
        ActionCallback<ID::AddCoinUI>::Bind(&listener, &ListenerBehaviour::OnEvent)));
    ListenerBehaviour::heard = 0;
    events.PostEvent(ID::AddCoinUI{1});
    EXPECT_EQ(ListenerBehaviour::heard, 1);
    engine::Destroy(&view);
    // A frame passes between the destruction and the next post.
    world.Tick(1.0f / 60);
    events.PostEvent(ID::AddCoinUI{1});
    EXPECT_EQ(ListenerBehaviour::heard, 1);
}

// Uses no fixture, since the world has to end halfway through the test.
TEST(DispatcherHandleTest, AHandleThatOutlivesItsDispatcherIsHarmless) {
    struct Counter {
        int calls = 0;
        void HearEvent(const ActionEvents::RefreshCoin&) { ++calls; }
    } counter;
    // Declared outside the block so that it survives the world and the dispatcher in it; the
    // counter does too.
    engine::Subscription from_dispatcher;
    {
        engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
        auto& events = engine::CreateGameObject("events").AddComponent<ActionEventDispatcher>();
        from_dispatcher = events.RegisterEvent(
            ActionCallback<ActionEvents::RefreshCoin>::Unguarded(&counter, &Counter::HearEvent));
        events.PostEvent(ActionEvents::RefreshCoin{});
    }
    // Letting go of the handle here must not reach for the dispatcher, which is already gone. The
    // count of 1 is from the post inside the block.
    from_dispatcher = {};
    EXPECT_EQ(counter.calls, 1);
}

}  // namespace
