// Routines: when they run, what their waits count, and how they stop.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Coroutines started on a behaviour are stepped by ticking a world, and they leave two traces:
// marks of the frame or point they reached, and a count of the coroutine frames still alive. The
// marks show when a wait ended; the count shows whether stopping a routine destroyed its frame,
// along with any child it was awaiting. A routine runs up to its first wait inside StartCoroutine
// and after that only moves on in world.Tick, so what a test sees depends on the order of starts,
// stops and ticks.
constexpr float kStep = 1.0f / 60;

struct Tracker {
    int alive = 0;  // frames of routines that still exist
};

// A local of this type lives in the coroutine's own frame, so its destructor runs when the body
// ends and also when a suspended frame is destroyed. The count therefore drops in both cases, and
// a leaked frame keeps it above zero.
struct FrameGuard {
    Tracker* tracker;
    explicit FrameGuard(Tracker* t) : tracker(t) { ++tracker->alive; }
    ~FrameGuard() { --tracker->alive; }
};

class Runner : public Behaviour {
  public:
    std::vector<int> marks;
    Tracker tracker;

    Routine Steps() {
        FrameGuard guard(&tracker);
        marks.push_back(Time::frameCount());
        co_await NextFrame{};
        marks.push_back(Time::frameCount());
        co_await Seconds{0.5f};
        marks.push_back(Time::frameCount());
    }
    Routine WaitScaled(float seconds) {
        FrameGuard guard(&tracker);
        co_await Seconds{seconds};
        marks.push_back(Time::frameCount());
    }
    Routine WaitReal(float seconds) {
        FrameGuard guard(&tracker);
        co_await RealSeconds{seconds};
        marks.push_back(Time::frameCount());
    }
    Routine Child() {
        FrameGuard guard(&tracker);
        marks.push_back(1);
        co_await NextFrame{};
        marks.push_back(2);
    }
    Routine Parent() {
        FrameGuard guard(&tracker);
        co_await Child();
        marks.push_back(3);
    }
    // From its start onwards it waits inside a child, so each running Forever accounts for two
    // live frames.
    Routine Forever() {
        FrameGuard guard(&tracker);
        while (true) {
            co_await Child();
        }
    }
    // Has no guard, so it does not show in the tracker; the tests count its marks.
    Routine Ticks(float every) {
        while (true) {
            co_await Seconds{every};
            marks.push_back(Time::frameCount());
        }
    }
};

class RoutineTest : public ::testing::Test {
  protected:
    World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    // CreateGameObject is given no world, so the world has to exist already: it must stay declared
    // above this member.
    Runner& runner = CreateGameObject("runner").AddComponent<Runner>();
};

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenPerFrame) {
    runner.StartCoroutine(runner.Steps());
    // Frame 0 is marked before any tick, by StartCoroutine itself.
    EXPECT_EQ(runner.marks, std::vector<int>({0}));
    world.Tick(kStep);
    EXPECT_EQ(runner.marks, std::vector<int>({0, 1}));
    for (int i = 0; i < 40; ++i) world.Tick(kStep);
    // half a second after frame 1 is frame 31
    EXPECT_EQ(runner.marks, std::vector<int>({0, 1, 31}));
    EXPECT_EQ(runner.tracker.alive, 0);
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(RoutineTest, SecondsCountScaledTimeAndRealSecondsDoNot) {
    Time::timeScale = 0.5f;
    runner.StartCoroutine(runner.WaitScaled(0.5f));
    runner.StartCoroutine(runner.WaitReal(0.5f));
    for (int i = 0; i < 70; ++i) world.Tick(kStep);
    // At half speed 0.5 scaled seconds take 60 frames, while 0.5 real seconds take 30, so the
    // routine started second is marked first.
    EXPECT_EQ(runner.marks, std::vector<int>({30, 60}));
}

TEST_F(RoutineTest, RepeatingWaitsKeepTheirLeftoverSoTheyDoNotDrift) {
    runner.StartCoroutine(runner.Ticks(0.25f));
    for (int i = 0; i < 600; ++i) world.Tick(0.1f);  // 60 s of frames that overshoot
    // 60 s / 0.25 s = 240 marks. If the overshoot were dropped, each wait would take three whole
    // frames, or 0.3 s, and only 200 marks would fit.
    EXPECT_EQ(runner.marks.size(), 240u);
}

TEST_F(RoutineTest, AwaitingAChildRunsItToItsEndThenContinues) {
    runner.StartCoroutine(runner.Parent());
    EXPECT_EQ(runner.marks, std::vector<int>({1}));
    world.Tick(kStep);
    // The child's end and the parent's next line fall in the same tick; returning from a child
    // costs no extra frame.
    EXPECT_EQ(runner.marks, std::vector<int>({1, 2, 3}));
    EXPECT_EQ(runner.tracker.alive, 0);
}

TEST_F(RoutineTest, EveryWayOfStoppingDestroysTheFrames) {
    struct Case {
        const char* name;
        std::function<void(Runner&, RoutineHandle)> stop;
    };
    const std::vector<Case> cases = {
        {"StopCoroutine", [](Runner& r, RoutineHandle h) { r.StopCoroutine(h); }},
        {"StopAllCoroutines", [](Runner& r, RoutineHandle) { r.StopAllCoroutines(); }},
        {"deactivation", [](Runner& r, RoutineHandle) { r.gameObject().SetActive(false); }},
        {"destruction", [](Runner& r, RoutineHandle) { Destroy(&r.gameObject()); }},
    };
    for (const auto& c : cases) {
        Runner& r = CreateGameObject(c.name).AddComponent<Runner>();
        // Points into the behaviour itself, so it must not be read once the destruction case has
        // removed its object. The check after the stop is skipped there for that reason.
        Tracker* tracker = &r.tracker;
        RoutineHandle h = r.StartCoroutine(r.Forever());
        world.Tick(kStep);
        EXPECT_EQ(tracker->alive, 2) << c.name;  // parent and child both suspended
        c.stop(r, h);
        const bool destroyed = std::string(c.name) == "destruction";
        world.Tick(kStep);
        if (!destroyed) {
            EXPECT_EQ(tracker->alive, 0) << c.name;
        }
        // The handle can be asked about even after its owner is gone, which covers the destruction
        // case too.
        EXPECT_FALSE(world.routines().IsRunning(h)) << c.name;
    }
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(RoutineTest, StoppingOneOwnersRoutinesLeavesEveryOtherRoutineRunning) {
    // Started in turns, so each owner's routines lie between the others'.
    std::vector<Runner*> runners;
    for (int i = 0; i < 3; ++i) runners.push_back(&CreateGameObject("r").AddComponent<Runner>());
    for (int round = 0; round < 3; ++round)
        for (Runner* r : runners) r->StartCoroutine(r->Forever());
    world.Tick(kStep);
    runners[1]->StopAllCoroutines();
    world.Tick(kStep);
    EXPECT_EQ(runners[0]->tracker.alive, 6);  // three parents and their children
    EXPECT_EQ(runners[1]->tracker.alive, 0);
    EXPECT_EQ(runners[2]->tracker.alive, 6);
    // Children are not counted as routines of their own: two owners with three each make 6,
    // although 12 frames are alive.
    EXPECT_EQ(world.routines().count(), 6u);

    // A stopped owner starts afresh; switching another off stops only that one's.
    runners[1]->StartCoroutine(runners[1]->Forever());
    runners[0]->gameObject().SetActive(false);
    world.Tick(kStep);
    EXPECT_EQ(runners[0]->tracker.alive, 0);
    EXPECT_EQ(runners[1]->tracker.alive, 2);
    EXPECT_EQ(runners[2]->tracker.alive, 6);
    // One restarted routine of the second owner and three of the last.
    EXPECT_EQ(world.routines().count(), 4u);
}

TEST_F(RoutineTest, ARoutineThatStopsItsOwnersRoutinesEndsAtItsNextWait) {
    struct SelfStopper : Behaviour {
        Tracker tracker;
        int after_stop = 0;
        Routine Stops() {
            FrameGuard guard(&tracker);
            co_await NextFrame{};
            // Called from inside a routine that is itself to be stopped. Its frame is still
            // executing and cannot be destroyed under it, so it goes on to the next co_await and
            // ends there; the second increment is not reached.
            StopAllCoroutines();
            ++after_stop;  // the routine runs on to its wait
            co_await NextFrame{};
            ++after_stop;
        }
        Routine Waits() {
            FrameGuard guard(&tracker);
            co_await Seconds{100};
        }
    };
    SelfStopper& s = CreateGameObject("s").AddComponent<SelfStopper>();
    s.StartCoroutine(s.Waits());
    // Started between two waiting routines, so the stop takes out neighbours on both sides while
    // the routines are being stepped.
    s.StartCoroutine(s.Stops());
    s.StartCoroutine(s.Waits());
    EXPECT_EQ(s.tracker.alive, 3);
    for (int i = 0; i < 3; ++i) world.Tick(kStep);
    EXPECT_EQ(s.after_stop, 1);
    EXPECT_EQ(s.tracker.alive, 0);
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(RoutineTest, DisablingABehaviourLeavesItsRoutinesRunning) {
    runner.StartCoroutine(runner.Ticks(0.1f));
    runner.set_enabled(false);
    // 13 frames are about 0.217 s, enough for the waits that end at 0.1 and 0.2 s but not for the
    // third.
    for (int i = 0; i < 13; ++i) world.Tick(kStep);
    EXPECT_EQ(runner.marks.size(), 2u);
}

TEST_F(RoutineTest, UntilAndWhileAreCheckedOncePerFrame) {
    struct Waiter : Behaviour {
        bool flag = false;
        int done = 0;
        Routine WaitFlag() {
            // The condition reads the flag through this on each check, so a change made between
            // ticks is seen in the next one.
            co_await Until{[this] { return flag; }};
            ++done;
            co_await While{[this] { return flag; }};
            ++done;
        }
    };
    Waiter& w = CreateGameObject("w").AddComponent<Waiter>();
    w.StartCoroutine(w.WaitFlag());
    world.Tick(kStep);
    EXPECT_EQ(w.done, 0);
    w.flag = true;
    world.Tick(kStep);
    // The While begins in this same tick with the flag still set, so it suspends and done stays at
    // 1 until the flag is cleared.
    EXPECT_EQ(w.done, 1);
    w.flag = false;
    world.Tick(kStep);
    EXPECT_EQ(w.done, 2);
}

}  // namespace
}  // namespace engine
