// Tweens: when they start and what they start from, how they end, loop, die with their owner,
// and which phase of the frame moves them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/component_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Drives tweens by ticking a world by hand and reading the tweened value after each step.
// GoogleTest builds a new fixture, and so a new World, for every test. A probe stands in for a
// component: its tween reads and writes it through lambdas and uses its address as the target, by
// which it can be found, completed or killed. Those lambdas hold a raw pointer, so a probe must
// stay in place and no tick may reach a live tween after its probe has gone out of scope. Tests
// with scene objects use transforms and components as targets instead.
class TweenTest : public ::testing::Test {
  protected:
    // A float with a tween on it, and a count of how often the tween wrote it.
    struct Probe {
        float value = 0;
        int writes = 0;
        Tween& To(float end, float duration) {
            return Tweens::To([this] { return value; },
                              [this](float v) {
                                  value = v;
                                  ++writes;
                              },
                              end, duration)
                .SetTarget(this);
        }
    };

    void Ticks(int count, float dt) {
        for (int i = 0; i < count; ++i) world.Tick(dt);
    }

    World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
};

TEST_F(TweenTest, StartsOnTheNextUpdateAndEndsOnTheUpdateThatReachesItsDuration) {
    Probe probe;
    int completions = 0;
    probe.To(1, 0.25f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    EXPECT_EQ(probe.writes, 0);  // nothing happens in the creating call
    EXPECT_TRUE(Tweens::IsTweening(&probe));

    // Linear progress is time over duration: 0.1/0.25 is 0.4, then 0.8. The third tick reaches 0.3
    // s, past the end, and must land on exactly 1 without overshooting.
    world.Tick(0.1f);
    EXPECT_NEAR(probe.value, 0.4f, 1e-5);
    world.Tick(0.1f);
    EXPECT_NEAR(probe.value, 0.8f, 1e-5);
    EXPECT_EQ(completions, 0);
    world.Tick(0.1f);
    EXPECT_EQ(probe.value, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tweens::IsTweening(&probe));
    world.Tick(0.1f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ZeroDurationEndsOnItsFirstUpdateAtTheEndValue) {
    // Minus one asks for endless loops, but a loop of no length would never use up the frame's
    // time, so a zero duration has to end the tween whatever the loop count.
    for (int loops : {1, -1}) {
        Probe probe;
        int completions = 0;
        probe.To(5, 0).SetLoops(loops).OnComplete([&] { ++completions; });
        world.Tick(0.1f);
        EXPECT_EQ(probe.value, 5) << loops;
        EXPECT_EQ(completions, 1) << loops;
        EXPECT_FALSE(Tweens::IsTweening(&probe)) << loops;
    }
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayIsOver) {
    Transform& t = CreateGameObject("mover").transform();
    DOLocalMoveX(t, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    world.Tick(0.25f);
    EXPECT_EQ(t.localPosition.x, 0);  // still waiting
    t.localPosition.x = 4;            // moved during the delay: the tween starts from here
    world.Tick(0.25f);                // the delay ends exactly here: start read, no progress
    EXPECT_NEAR(t.localPosition.x, 4, 1e-5);
    // Half of the 1 s duration from 4 towards 10 gives 7. Had the start been read at creation,
    // when x was 0, this would be 5.
    Ticks(2, 0.25f);
    EXPECT_NEAR(t.localPosition.x, 7, 1e-5);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndRunsCallbacksOnlyWhenAsked) {
    struct Case {
        const char* name;
        float delay;
        bool with_callbacks;
    };
    const Case cases[] = {
        {"running, silent", 0, false},
        {"running, with callbacks", 0, true},
        {"waiting on its delay, silent", 5, false},
        {"waiting on its delay, with callbacks", 5, true},
    };
    for (const Case& c : cases) {
        Transform& t = CreateGameObject(c.name).transform();
        int completions = 0;
        DOLocalMoveX(t, 10, 1).SetDelay(c.delay).OnComplete([&] { ++completions; });
        world.Tick(0.1f);
        t.localPosition.y = 3;  // not tweened: must survive the jump
        // A tween still waiting on its delay has not run yet, but must jump to its end just like a
        // running one.
        Tweens::Complete(&t, c.with_callbacks);
        EXPECT_EQ(t.localPosition.x, 10) << c.name;
        EXPECT_EQ(t.localPosition.y, 3) << c.name;
        EXPECT_EQ(completions, c.with_callbacks ? 1 : 0) << c.name;
        EXPECT_FALSE(Tweens::IsTweening(&t)) << c.name;
        // One more tick shows that the completed tween is really over: it neither writes again nor
        // fires a late callback.
        world.Tick(0.1f);
        EXPECT_EQ(t.localPosition.x, 10) << c.name;
        EXPECT_EQ(completions, c.with_callbacks ? 1 : 0) << c.name;
    }
}

TEST_F(TweenTest, CompletingAWaitingTweenReadsItsStartValueThen) {
    Probe probe;
    probe.value = 2;
    // Two yoyo loops go out and back, so the end value is the start value. That makes the moment
    // the start is read visible: 2 would mean at creation, 3 at completion.
    probe.To(4, 1).SetDelay(5).SetLoops(2, LoopType::Yoyo);
    world.Tick(0.1f);
    probe.value = 3;  // the start a yoyo comes back to is the value at the moment of completing
    Tweens::Complete(&probe);
    EXPECT_EQ(probe.value, 3);
}

TEST_F(TweenTest, KillStopsWhereItIsOrAtTheEndAndNeverCallsOnComplete) {
    for (bool complete : {false, true}) {
        Probe probe;
        int completions = 0;
        probe.To(10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        Ticks(2, 0.25f);
        Tweens::Kill(&probe, complete);
        // Two ticks of 0.25 s are half way, so a plain kill leaves 5, while killing with
        // completion first jumps to 10. OnComplete stays silent in both cases.
        EXPECT_NEAR(probe.value, complete ? 10 : 5, 1e-5) << complete;
        // Taken after the kill, so the write made by the jump to the end is not mistaken for a
        // later one.
        const int writes = probe.writes;
        world.Tick(0.25f);
        EXPECT_EQ(probe.writes, writes) << complete;
        EXPECT_EQ(completions, 0) << complete;
    }
}

TEST_F(TweenTest, AHandleReadsEndedOnceItsTweenIsGoneEvenWhenTheSlotIsReused) {
    Probe first, second;
    TweenHandle handle = first.To(1, 1);
    EXPECT_TRUE(handle.IsActive());
    handle.Kill();
    EXPECT_FALSE(handle.IsActive());
    // This tick has to come before the second tween is made, or the slot would not yet be free for
    // reuse.
    world.Tick(0.1f);  // the pool takes the killed tween back
    TweenHandle reused = second.To(1, 1);
    // The stale handle must tell its own tween from a later one in the same slot; the tick below
    // confirms that the second tween still moves.
    handle.Kill();  // must not reach the tween now in that slot
    EXPECT_TRUE(reused.IsActive());
    world.Tick(0.1f);
    EXPECT_GT(second.value, 0);
}

TEST_F(TweenTest, EndlessLoopsKeepGoingAndCarryTheLeftoverIntoTheNextLoop) {
    struct Case {
        LoopType type;
        std::vector<float> expected;  // after each 0.3 s step of a 1 s tween from 0 to 10
    };
    const Case cases[] = {
        {LoopType::Restart, {3, 6, 9, 2, 5, 8, 1}},
        {LoopType::Yoyo, {3, 6, 9, 8, 5, 2, 1}},
    };
    for (const Case& c : cases) {
        Probe probe;
        // Four steps make 1.2 s, so the second loop is already 0.2 s in: Restart shows 2, Yoyo is
        // on its way back at 8. After seven steps, 2.1 s, both run forward again and show 1.
        // Dropping the leftover at each loop's end would break these values.
        probe.To(10, 1).SetEase(Ease::Linear).SetLoops(-1, c.type);
        for (float expected : c.expected) {
            world.Tick(0.3f);
            EXPECT_NEAR(probe.value, expected, 1e-3) << static_cast<int>(c.type);
        }
        for (int i = 0; i < 200; ++i) world.Tick(0.3f);
        EXPECT_TRUE(Tweens::IsTweening(&probe));
        // An endless tween never ends by itself, and the probe it writes to goes out of scope
        // here.
        Tweens::Kill(&probe);
    }
}

TEST_F(TweenTest, FiniteLoopsEndWhereTheirLastLoopEnds) {
    struct Case {
        int loops;
        LoopType type;
        float end_value;
    };
    const Case cases[] = {
        {3, LoopType::Restart, 10}, {2, LoopType::Yoyo, 0}, {3, LoopType::Yoyo, 10}};
    for (const Case& c : cases) {
        Probe probe;
        int completions = 0;
        probe.To(10, 0.5f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        // A loop of 0.5 s takes 5 ticks, so three loops are still running after 14. The two ticks
        // that follow, not one, make sure the end is passed even if the summed steps of 0.1 round
        // a little short.
        Ticks(c.loops * 5 - 1, 0.1f);
        EXPECT_EQ(completions, 0) << c.loops;
        Ticks(2, 0.1f);
        EXPECT_EQ(probe.value, c.end_value) << c.loops;
        EXPECT_EQ(completions, 1) << c.loops;
    }
}

TEST_F(TweenTest, ATweenWhoseOwnerDiedIsDroppedWithoutCallbacks) {
    GameObject& object = CreateGameObject("doomed");
    Transform& t = object.transform();
    int completions = 0;
    DOLocalMoveX(t, 10, 1).OnComplete([&] { ++completions; });
    world.Tick(0.1f);
    Destroy(&object);
    // Destroy only marks the object, so the transform is still there while this tick runs.
    // Afterwards only its address may be used, as the lookup below does.
    world.Tick(0.1f);  // destroyed at the end of this frame
    EXPECT_FALSE(Tweens::IsTweening(&t));
    // Two seconds, well past the tween's 1 s, so a tween that was still alive would have completed
    // by now.
    Ticks(20, 0.1f);  // a setter call now would write freed memory; ASan would see it
    EXPECT_EQ(completions, 0);
}

// The tween moves the probe; only its callbacks belong to the listener, which may die first.
TEST_F(TweenTest, GuardedCallbacksGoSilentOnceTheirListenerDies) {
    struct Listener : Behaviour {
        // Points to a counter in the test body, so the count can still be read once the listener
        // has been destroyed.
        int* completions = nullptr;
        void Done() { ++*completions; }
    };
    struct Case {
        bool listener_dies;
        int updates, completions;
    };
    // The tween takes 8 ticks of 0.125 s, a step that adds up exactly in binary. The last one
    // completes it without an OnUpdate, which leaves 7 updates. With Destroy called after 3 ticks,
    // the listener still hears the 4th and then nothing, not even the completion.
    for (const Case& c : {Case{false, 7, 1}, Case{true, 4, 0}}) {
        Probe probe;
        Listener& listener = CreateGameObject("listener").AddComponent<Listener>();
        int updates = 0, completions = 0;
        listener.completions = &completions;
        probe.To(1, 1)
            .OnUpdate(Guarded(&listener, [&updates](Listener&) { ++updates; }))
            .OnComplete(Guarded(&listener, &Listener::Done));
        Ticks(3, 0.125f);
        if (c.listener_dies) Destroy(&listener.gameObject());  // gone at the end of the next frame
        Ticks(10, 0.125f);
        EXPECT_EQ(probe.value, 1.0f) << c.listener_dies;  // the tween runs to its end either way
        EXPECT_EQ(updates, c.updates) << c.listener_dies;
        EXPECT_EQ(completions, c.completions) << c.listener_dies;
    }
}

TEST_F(TweenTest, KillingOrCompletingFromInsideCallbacksIsSafe) {
    Probe a, b, c;
    int a_done = 0, b_done = 0, c_done = 0;
    // Both tweens would end in the same tick, but this one was created first, so its callback runs
    // before the other is stepped. The callback kills, completes and creates tweens while the
    // update is still walking them.
    a.To(1, 0.1f).OnComplete([&] {
        ++a_done;
        Tweens::Kill(&b);            // another running tween, walked after this one
        Tweens::Complete(&a, true);  // itself: already over, must not fire twice
        c.To(1, 0.1f).OnComplete([&] { ++c_done; });  // joins next frame
    });
    b.To(1, 0.1f).OnComplete([&] { ++b_done; });
    world.Tick(0.1f);
    EXPECT_EQ(a_done, 1);
    EXPECT_EQ(b_done, 0);
    // The tween started in the callback must wait for the next frame, even though its 0.1 s would
    // have fitted into this one.
    EXPECT_EQ(c.writes, 0);
    world.Tick(0.1f);
    EXPECT_EQ(c_done, 1);
    EXPECT_EQ(a_done, 1);
}

TEST_F(TweenTest, CompletingATargetLeavesTweensItsCallbacksStartAlone) {
    Probe probe;
    int restarts = 0;
    // A std::function, because the lambda has to name itself to start the next tween with the same
    // callback.
    std::function<void()> again = [&] {
        ++restarts;
        probe.To(restarts * 10.0f, 1).OnComplete(again);
    };
    probe.To(1, 1).OnComplete(again);
    // Only tweens that existed when the call began may be completed. If it also picked up the one
    // its callback starts, each completion would start another and the call would never return.
    Tweens::Complete(&probe, true);
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(Tweens::IsTweening(&probe));
    Tweens::Kill(&probe);
}

class LateReader : public Behaviour {
  public:
    // Starts at a value the transform never takes, so reading 0 later proves that LateUpdate ran.
    float seen = -1;
    void LateUpdate() override { seen = transform().localPosition.x; }
};

TEST_F(TweenTest, LatePhaseMovesAfterLateUpdate) {
    GameObject& object = CreateGameObject("late");
    auto& reader = object.AddComponent<LateReader>();
    Transform& t = object.transform();
    DOLocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetUpdate(UpdateType::Late);
    world.Tick(0.25f);
    // LateUpdate sees the position from before the late phase: 0 in this frame, though x is 2.5 by
    // its end, and 2.5 in the next.
    EXPECT_EQ(reader.seen, 0);
    EXPECT_NEAR(t.localPosition.x, 2.5f, 1e-5);
    world.Tick(0.25f);
    EXPECT_NEAR(reader.seen, 2.5f, 1e-5);

    // Killed at x = 5, so the next tween covers 15 units, 3.75 per tick: 5 + 3.75 = 8.75, already
    // visible to LateUpdate because it runs in the default phase.
    Tweens::Kill(&t);
    TweenHandle moving = DOLocalMoveX(t, 20, 1).SetEase(Ease::Linear);  // moved before LateUpdate
    world.Tick(0.25f);
    EXPECT_NEAR(reader.seen, 8.75f, 1e-5);

    // Switched while it runs, it steps in the late phase from this frame on, once a frame.
    moving.get()->SetUpdate(UpdateType::Late);
    world.Tick(0.25f);
    EXPECT_NEAR(reader.seen, 8.75f, 1e-5);
    // Exactly one step of 3.75 since the last frame. A switch that let both phases move the tween
    // would give 16.25 here, and one that skipped the frame would give 8.75.
    EXPECT_NEAR(t.localPosition.x, 12.5f, 1e-5);
    world.Tick(0.25f);
    EXPECT_NEAR(reader.seen, 12.5f, 1e-5);
    EXPECT_NEAR(t.localPosition.x, 16.25f, 1e-5);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
    Probe scaled, unscaled;
    scaled.To(1, 1).SetEase(Ease::Linear);
    // The bool overload chooses whether the time scale is ignored, whereas the UpdateType overload
    // chooses the phase.
    unscaled.To(1, 1).SetEase(Ease::Linear).SetUpdate(true);
    Time::timeScale = 0;
    world.Tick(0.25f);
    EXPECT_EQ(scaled.value, 0);
    EXPECT_NEAR(unscaled.value, 0.25f, 1e-5);
}

TEST_F(TweenTest, ShortcutsMoveTheirOwnAxisOnly) {
    GameObject& parent = CreateGameObject("parent");
    // The parent's offset separates world from local space. DOMoveX and DOMoveY aim at world
    // positions, so the child's local x must end at 9 to reach 10.
    parent.transform().localPosition = {1, 1, 0};
    Transform& t = CreateGameObject("child", &parent.transform()).transform();
    t.localPosition = {2, 3, 4};
    DOMoveX(t, 10, 1);
    DOMoveY(t, 20, 1);
    DOScale(t, 2, 1);
    // Ends all three tweens on this target in one call. If either move wrote a whole position
    // instead of its own axis, it could undo the other.
    Tweens::Complete(&t);
    EXPECT_EQ(t.position(), Vector3(10, 20, 4));
    EXPECT_EQ(t.localScale, Vector3(2, 2, 2));
}

TEST_F(TweenTest, ComponentShortcutsTweenTheirValueAndTargetTheComponent) {
    // Each case starts a tween from 1 to 0.25 over 1 s; it returns the target and a reader.
    struct Started {
        // The address the shortcut should have registered as its target. Looking the tween up by
        // it fails if the shortcut used another object, such as the component's transform.
        const void* target;
        std::function<float()> read;
    };
    auto material = std::make_shared<Material>();
    const int flash = Shader::PropertyToID("_FlashAmount");
    struct Case {
        const char* name;
        std::function<Started(GameObject&)> start;
    };
    const Case cases[] = {
        {"canvas group fade",
         [](GameObject& o) {
             auto& c = o.AddComponent<CanvasGroup>();
             DOFade(c, 0.25f, 1);
             // Capturing the reference c refers to the component itself, so the reader still works
             // after this lambda has returned, for as long as the object lives.
             return Started{&c, [&c] { return c.alpha; }};
         }},
        {"image fade",
         [](GameObject& o) {
             auto& c = o.AddComponent<Image>();
             DOFade(c, 0.25f, 1);
             return Started{&c, [&c] { return c.color.a; }};
         }},
        {"image fill",
         [](GameObject& o) {
             auto& c = o.AddComponent<Image>();
             DOFillAmount(c, 0.25f, 1);
             return Started{&c, [&c] { return c.fillAmount; }};
         }},
        {"text fade",
         [](GameObject& o) {
             auto& c = o.AddComponent<Text>();
             DOFade(c, 0.25f, 1);
             return Started{&c, [&c] { return c.color.a; }};
         }},
        {"sprite renderer fade",
         [](GameObject& o) {
             auto& c = o.AddComponent<SpriteRenderer>();
             DOFade(c, 0.25f, 1);
             return Started{&c, [&c] { return c.color.a; }};
         }},
        {"sprite renderer colour",
         [](GameObject& o) {
             auto& c = o.AddComponent<SpriteRenderer>();
             DOColor(c, Color{0.25f, 0.25f, 0.25f, 0.25f}, 1);
             return Started{&c, [&c] { return c.color.g; }};
         }},
        {"audio source volume",
         [](GameObject& o) {
             auto& c = o.AddComponent<AudioSource>();
             DOFade(c, 0.25f, 1);
             return Started{&c, [&c] { return c.volume; }};
         }},
        {"material float",
         [&](GameObject&) {
             // Sets the starting value of 1 explicitly, since the new material has been given no
             // value for this property.
             material->SetFloat(flash, 1);
             DOFloat(*material, flash, 0.25f, 1);
             return Started{material.get(), [&] { return material->GetFloat(flash); }};
         }},
    };
    for (const Case& c : cases) {
        const Started started = c.start(CreateGameObject(c.name));
        world.Tick(0.25f);
        // After a quarter of the duration the value must lie strictly between start and end, which
        // shows a gradual tween and not a jump.
        EXPECT_GT(started.read(), 0.25f) << c.name;
        EXPECT_LT(started.read(), 1) << c.name;
        EXPECT_TRUE(Tweens::IsTweening(started.target)) << c.name;
        Tweens::Complete(started.target);
        EXPECT_EQ(started.read(), 0.25f) << c.name;
    }

    // The loop completed the earlier material tween, so a new one is needed here to be in flight
    // when the test gives up its shared pointer.
    DOFloat(*material, flash, 0, 1);
    material.reset();  // a material freed mid-tween is dropped, not written
    Ticks(2, 0.25f);
}

TEST_F(TweenTest, EasesAtTheStartMiddleAndEnd) {
    struct Case {
        Ease ease;
        float middle;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5f},    {Ease::InQuad, 0.25f},       {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f}, {Ease::InSine, 0.2928932f},  {Ease::OutSine, 0.7071068f},
        {Ease::InOutSine, 0.5f}, {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f},
        {Ease::Flash, 0.5f},
    };
    for (const Case& c : cases) {
        // Both ends are compared exactly, the sine and back curves included, so that a finished
        // tween lands on its end value without rounding error.
        EXPECT_EQ(EvaluateEase(c.ease, 0), 0) << static_cast<int>(c.ease);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.middle, 1e-5) << static_cast<int>(c.ease);
        EXPECT_EQ(EvaluateEase(c.ease, 1), 1) << static_cast<int>(c.ease);
    }
}

TEST_F(TweenTest, BadInputGivesAnInertTween) {
    // Without a getter there is nothing to tween, yet the call still returns a Tween that setters
    // can be chained on. It must never become active or run its callback.
    Tween& tween = Tweens::To(
        nullptr, [](float) {}, 1, 1);
    tween.SetLoops(-1).OnComplete([] { FAIL(); });
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(nullptr));
    Tweens::Kill(nullptr);
    world.Tick(0.1f);
}

}  // namespace
}  // namespace engine
