// The animation helper: clip events become callbacks, play and speed reach the animator.
#include "game/framework/animation/animation_helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace {

// A plain object, not an engine component, so it is bound with Unguarded and nothing notices its
// death. The fixture declares it before the handles, so it outlives them.
struct Hero {
    std::vector<std::string> heard;
    void Started() { heard.push_back("start"); }
    void Acted() { heard.push_back("action"); }
    void Ended() { heard.push_back("end"); }
};

class AnimationHelperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::GameObject& body = engine::CreateGameObject("hero");
        animator = &body.AddComponent<engine::Animator>();
        auto idle = std::make_shared<engine::AnimationClip>();
        idle->duration = 1;
        idle->loop = true;
        // Idle has no events, so whatever the hero hears comes from Attack or from a direct call.
        animator->AddState("Idle", idle);
        auto attack = std::make_shared<engine::AnimationClip>();
        attack->duration = 1;
        attack->AddEvent(0, "StartAnimation");
        attack->AddEvent(0.5f, "ActionAnimation");
        // Placed at the very end of the one-second clip, so the test also covers an event that
        // falls due just as the clip finishes.
        attack->AddEvent(1, "EndAnimation");
        // Shares its time with EndAnimation but is none of the helper's three events; the hero's
        // list must not grow by it.
        attack->AddEvent(1, "SomethingElse");
        animator->AddState("Attack", attack);
        helper = &body.AddComponent<AnimationHelper>();
        // Set by hand: PlayAnimation and SetSpeed work on this animator.
        helper->controller = animator;
    }
    void Subscribe() {
        handles.push_back(helper->OnStartAnimation.Subscribe(
            engine::Callback<>::Unguarded(&hero, &Hero::Started)));
        handles.push_back(helper->OnActionAnimation.Subscribe(
            engine::Callback<>::Unguarded(&hero, &Hero::Acted)));
        handles.push_back(
            helper->OnEndAnimation.Subscribe(engine::Callback<>::Unguarded(&hero, &Hero::Ended)));
    }
    void Run(float seconds) {
        // Half a tick is added before the cut to int, so a product that lands just under a whole
        // number does not lose a tick: 0.25 s gives 15 ticks.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world.Tick(1.0f / 60);
    }

    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    engine::Animator* animator = nullptr;
    AnimationHelper* helper = nullptr;
    Hero hero;
    std::vector<engine::Subscription> handles;
};

TEST_F(AnimationHelperTest, TheClipsThreeEventsBecomeCallbacksInClipOrder) {
    Subscribe();
    // The checks fall at 0.25, 0.75 and 1.25 s, between and after the events at 0, 0.5 and 1 s.
    // None of them depends on the exact tick an event fires on.
    helper->PlayAnimation(engine::Animator::StringToHash("Attack"), 0);
    Run(0.25f);
    EXPECT_EQ(hero.heard, (std::vector<std::string>{"start"}));
    Run(0.5f);
    EXPECT_EQ(hero.heard, (std::vector<std::string>{"start", "action"}));
    Run(0.5f);
    EXPECT_EQ(hero.heard, (std::vector<std::string>{"start", "action", "end"}));
}

TEST_F(AnimationHelperTest, SpeedReachesTheAnimator) {
    Subscribe();
    helper->SetSpeed(2);
    helper->PlayAnimation(engine::Animator::StringToHash("Attack"), 0);
    // 30 ticks at double speed cover 30 / 60 * 2 = 1 s of clip, enough to reach the end event.
    Run(0.5f);
    EXPECT_EQ(hero.heard, (std::vector<std::string>{"start", "action", "end"}));
}

TEST_F(AnimationHelperTest, TwiceSubscribedRunsTwiceAndAFreshCallbackUnsubscribes) {
    for (int i = 0; i < 2; ++i)
        handles.push_back(helper->OnActionAnimation.Subscribe(
            engine::Callback<>::Unguarded(&hero, &Hero::Acted)));
    // Called directly, as the clip event would call it, so no ticks are needed.
    helper->ActionAnimation();
    EXPECT_EQ(hero.heard.size(), 2u);
    // The callback is built anew, so it can only be matched by its object and method. Two removals
    // answer the two subscriptions, and the count staying at 2 shows that none is left.
    helper->OnActionAnimation.Remove(engine::Callback<>::Unguarded(&hero, &Hero::Acted));
    helper->OnActionAnimation.Remove(engine::Callback<>::Unguarded(&hero, &Hero::Acted));
    helper->ActionAnimation();
    helper->StartAnimation();  // no subscriber: nothing
    EXPECT_EQ(hero.heard.size(), 2u);
}

}  // namespace
