// A UI element's event: each listener's handle removes that listener alone, a change made while
// the event is being called applies from the next call, and a detached listener stays until the
// event clears or ends.
#include "engine/ui/ui_event.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(UIEventTest, AHandleRemovesItsOwnListenerOnly) {
    UIEvent<int> event;
    std::vector<std::string> heard;
    const auto hear = [&heard](const char* name) {
        return [&heard, name](int value) { heard.push_back(name + std::to_string(value)); };
    };
    engine::Subscription first = event.AddListener(hear("a"));
    engine::Subscription second = event.AddListener(hear("b"));
    engine::Subscription third = event.AddListener(hear("a"));
    event.Invoke(1);
    first = {};
    event.Invoke(2);
    second.Cancel();
    second.Cancel();  // a second cancel has nothing left to remove
    event.Invoke(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a1", "b2", "a2", "a3"}));
    EXPECT_EQ(event.listenerCount(), 1);
    EXPECT_FALSE(event.AddListener(nullptr));
    EXPECT_EQ(event.listenerCount(), 1);
}

TEST(UIEventTest, ChangesMadeDuringACallApplyFromTheNextCall) {
    UIEvent<> event;
    std::vector<std::string> heard;
    std::optional<engine::Subscription> later, added;
    engine::Subscription changer = event.AddListener([&] {
        heard.push_back("changer");
        later.reset();
        if (!added) added = event.AddListener([&] { heard.push_back("added"); });
    });
    later = event.AddListener([&] { heard.push_back("later"); });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"changer", "later", "changer", "added"}));
}

TEST(UIEventTest, ADetachedListenerStaysUntilTheEventClearsAndAHandleMayOutliveTheEvent) {
    int calls = 0;
    engine::Subscription outliving;
    {
        UIEvent<> event;
        engine::Subscription detached = event.AddListener([&calls] { ++calls; });
        detached.Detach();
        EXPECT_FALSE(detached);
        detached = {};
        outliving = event.AddListener([&calls] { ++calls; });
        event.Invoke();
        EXPECT_EQ(calls, 2);
        event.RemoveAllListeners();
        event.Invoke();
        EXPECT_EQ(calls, 2);
        outliving = event.AddListener([&calls] { ++calls; });
    }
    outliving = {};  // the event is gone: nothing to remove, nothing touched
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace engine
