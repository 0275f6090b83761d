// engine::Subscription handles: dropping one unsubscribes, moving one keeps the subscription, and
// one that outlives its chain has nothing left to do.
#include "engine/core/subscription.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "engine/core/callback_chain.h"

namespace engine {
namespace {

struct Counter {
    int calls = 0;
    void Hear() { ++calls; }
};

TEST(SubscriptionTest, ADroppedHandleEndsItsSubscriptionAndAMovedOneKeepsIt) {
    engine::CallbackChain<> chain;
    Counter kept, dropped;
    engine::Subscription keep =
        chain.Subscribe(engine::Callback<>::Unguarded(&kept, &Counter::Hear));
    {
        engine::Subscription scoped =
            chain.Subscribe(engine::Callback<>::Unguarded(&dropped, &Counter::Hear));
        chain.Invoke();
        engine::Subscription moved =
            std::move(keep);  // keep is empty now; moved ends at this brace
        EXPECT_FALSE(keep);
        keep = std::move(moved);
    }
    chain.Invoke();
    EXPECT_EQ(kept.calls, 2);
    EXPECT_EQ(dropped.calls, 1);
    EXPECT_EQ(chain.size(), 1u);
    keep = {};
    EXPECT_TRUE(chain.empty());
}

TEST(SubscriptionTest, AHandleDroppedDuringACallTakesEffectFromTheNextCall) {
    engine::CallbackChain<> chain;
    Counter first, second;
    std::optional<engine::Subscription> second_handle;
    struct Dropper {
        std::optional<engine::Subscription>* handle;
        void Drop() { handle->reset(); }
    } dropper{&second_handle};
    engine::Subscription a =
        chain.Subscribe(engine::Callback<>::Unguarded(&dropper, &Dropper::Drop));
    engine::Subscription b = chain.Subscribe(engine::Callback<>::Unguarded(&first, &Counter::Hear));
    second_handle = chain.Subscribe(engine::Callback<>::Unguarded(&second, &Counter::Hear));
    chain.Invoke();
    chain.Invoke();
    EXPECT_EQ(first.calls, 2);
    EXPECT_EQ(second.calls, 1);
}

TEST(SubscriptionTest, AHandleThatOutlivesItsSourceIsHarmless) {
    Counter counter;
    engine::Subscription from_chain;
    {
        engine::CallbackChain<> chain;
        from_chain = chain.Subscribe(engine::Callback<>::Unguarded(&counter, &Counter::Hear));
    }
    from_chain = {};  // the chain is gone: nothing to remove, nothing touched
    EXPECT_EQ(counter.calls, 0);
}

}  // namespace
}  // namespace engine
