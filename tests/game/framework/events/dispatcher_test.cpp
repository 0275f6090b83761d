// The event table: registration order, removal by equality, nested posts, the empty entry
// dropped on post, the entry points without a dispatcher, and a handle that outlives it.
#include "game/framework/events/action_event_dispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/core/data/tab_inventory_id.h"

namespace {

using ID = ActionEnums::ActionID;

std::vector<std::string> calls;

struct Listener {
    explicit Listener(std::string label) : name(std::move(label)) {}
    std::string name;
    std::function<void(const std::any&)> also;
    void OnEvent(const std::any& param) {
        calls.push_back(name);
        if (also) also(param);
    }
    void OnOther(const std::any&) { calls.push_back(name + ".other"); }
    ActionCallback Event() { return ActionCallback::Unguarded(this, &Listener::OnEvent); }
};

class DispatcherTest : public ::testing::Test {
  protected:
    void SetUp() override { calls.clear(); }
    ActionEventDispatcher& MakeDispatcher() {
        return engine::CreateGameObject("events").AddComponent<ActionEventDispatcher>();
    }
    // Registers for the rest of the test.
    void Keep(engine::Subscription handle) { handles.push_back(std::move(handle)); }
    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    std::vector<engine::Subscription> handles;
};

TEST_F(DispatcherTest, CallbacksRunInRegistrationOrderOncePerOccurrence) {
    ActionEventDispatcher& events = MakeDispatcher();
    Listener a{"a"}, b{"b"};
    Keep(events.RegisterEvent(ID::RefreshCoin, a.Event()));
    Keep(events.RegisterEvent(ID::RefreshCoin, b.Event()));
    Keep(events.RegisterEvent(ID::RefreshCoin, a.Event()));
    Keep(events.RegisterEvent(ID::RefreshDiamond, b.Event()));
    events.PostEvent(ID::RefreshCoin);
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
        Keep(events.RegisterEvent(ID::AddCoinUI, a.Event()));
        if (i == 0) Keep(events.RegisterEvent(ID::AddCoinUI, b.Event()));
    }
    events.RemoveEvent(ID::AddCoinUI, c.remove_other_method
                                          ? ActionCallback::Unguarded(&a, &Listener::OnOther)
                                          : ActionCallback::Unguarded(&a, &Listener::OnEvent));
    events.PostEvent(ID::AddCoinUI, int32_t{5});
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
    Keep(events.RegisterEvent(ID::RefreshGear, a.Event()));
    events.RemoveEvent(ID::RefreshGear, a.Event());
    EXPECT_TRUE(events.HasEntry(ID::RefreshGear));
    events.PostEvent(ID::RefreshGear, int32_t{1});
    EXPECT_FALSE(events.HasEntry(ID::RefreshGear));
    EXPECT_TRUE(calls.empty());
    Keep(events.RegisterEvent(ID::RefreshGear, a.Event()));
    events.PostEvent(ID::RefreshGear, int32_t{1});
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(DispatcherTest, NestedPostRunsToCompletionBeforeTheOuterChainContinues) {
    ActionEventDispatcher& events = MakeDispatcher();
    Listener outer{"outer"}, inner1{"inner1"}, inner2{"inner2"}, last{"last"};
    outer.also = [&](const std::any&) { events.PostEvent(ID::RefreshDiamond); };
    Keep(events.RegisterEvent(ID::RefreshCoin, outer.Event()));
    Keep(events.RegisterEvent(ID::RefreshCoin, last.Event()));
    Keep(events.RegisterEvent(ID::RefreshDiamond, inner1.Event()));
    Keep(events.RegisterEvent(ID::RefreshDiamond, inner2.Event()));
    events.PostEvent(ID::RefreshCoin);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner1", "inner2", "last"}));
}

TEST_F(DispatcherTest, ChangesMadeDuringAPostApplyFromTheNextPost) {
    ActionEventDispatcher& events = MakeDispatcher();
    Listener first{"first"}, removed{"removed"}, added{"added"};
    first.also = [&](const std::any&) {
        events.RemoveEvent(ID::RefreshBoost, removed.Event());
        Keep(events.RegisterEvent(ID::RefreshBoost, added.Event()));
        first.also = nullptr;
    };
    Keep(events.RegisterEvent(ID::RefreshBoost, first.Event()));
    Keep(events.RegisterEvent(ID::RefreshBoost, removed.Event()));
    events.PostEvent(ID::RefreshBoost, int32_t{2});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "removed"}));
    calls.clear();
    events.PostEvent(ID::RefreshBoost, int32_t{2});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(DispatcherTest, ListenersReadTheExactParameterTypeAndAFailureEndsThePost) {
    ActionEventDispatcher& events = MakeDispatcher();
    TabInventoryId tab = TabInventoryId::None;
    Listener reader{"reader"}, after{"after"};
    reader.also = [&](const std::any& p) { tab = std::any_cast<TabInventoryId>(p); };
    Keep(events.RegisterEvent(ID::RefreshInventoryCount, reader.Event()));
    Keep(events.RegisterEvent(ID::RefreshInventoryCount, after.Event()));
    events.PostEvent(ID::RefreshInventoryCount, TabInventoryId::Shield);
    EXPECT_EQ(tab, TabInventoryId::Shield);
    calls.clear();
    EXPECT_THROW(events.PostEvent(ID::RefreshInventoryCount, int32_t{3}), std::bad_any_cast);
    EXPECT_EQ(calls, (std::vector<std::string>{"reader"}));
}

TEST_F(DispatcherTest, WithoutADispatcherTheEntryPointsDoNothingAndForgetRegistrations) {
    Listener a{"a"};
    EXPECT_FALSE(ActionExtension::RegisterActionEvent(ID::RefreshCoin, a.Event()));
    EXPECT_EQ(ActionExtension::PostActionEvent(ID::RefreshCoin), nullptr);
    EXPECT_EQ(ActionExtension::RemoveActionEvent(ID::RefreshCoin, a.Event()), nullptr);
    ActionEventDispatcher& events = MakeDispatcher();
    EXPECT_EQ(ActionExtension::PostActionEvent(ID::RefreshCoin), &events);
    EXPECT_TRUE(calls.empty());
    engine::Subscription registered =
        ActionExtension::RegisterActionEvent(ID::RefreshCoin, a.Event());
    EXPECT_TRUE(registered);
    ActionExtension::PostActionEvent(ID::RefreshCoin);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

struct ListenerBehaviour : engine::Behaviour {
    static inline int heard = 0;  // static, so a wrong call is seen without touching the dead
    void OnEvent(const std::any&) { ++heard; }
};

TEST_F(DispatcherTest, ADestroyedListenerThatForgotToUnsubscribeIsNotCalled) {
    ActionEventDispatcher& events = MakeDispatcher();
    engine::GameObject& view = engine::CreateGameObject("view");
    auto& listener = view.AddComponent<ListenerBehaviour>();
    Keep(events.RegisterEvent(ID::AddCoinUI,
                              ActionCallback::Bind(&listener, &ListenerBehaviour::OnEvent)));
    ListenerBehaviour::heard = 0;
    events.PostEvent(ID::AddCoinUI, int32_t{1});
    EXPECT_EQ(ListenerBehaviour::heard, 1);
    engine::Destroy(&view);
    world.Tick(1.0f / 60);
    events.PostEvent(ID::AddCoinUI, int32_t{1});
    EXPECT_EQ(ListenerBehaviour::heard, 1);
}

TEST(DispatcherHandleTest, AHandleThatOutlivesItsDispatcherIsHarmless) {
    struct Counter {
        int calls = 0;
        void HearEvent(const std::any&) { ++calls; }
    } counter;
    engine::Subscription from_dispatcher;
    {
        engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
        auto& events = engine::CreateGameObject("events").AddComponent<ActionEventDispatcher>();
        from_dispatcher =
            events.RegisterEvent(ActionEnums::ActionID::RefreshCoin,
                                 ActionCallback::Unguarded(&counter, &Counter::HearEvent));
        events.PostEvent(ActionEnums::ActionID::RefreshCoin);
    }
    from_dispatcher = {};
    EXPECT_EQ(counter.calls, 1);
}

}  // namespace
