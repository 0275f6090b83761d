// A hook that throws is logged once with its object and the hook, and the frame goes on.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/routine/routine.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

// Makes hooks, routines and tween callbacks throw and checks that the damage stays with the one
// that threw. A Thrower fails in one chosen hook while a Counter on another object counts the
// frames it still receives. After some ticks the tests compare those counts and the exact error
// lines in the log. ErrorLines gathers these lines in log order, so the comparison also catches
// repeats and surplus messages.
constexpr float kStep = 1.0f / 60;

// Selects by the word " threw", leaving other log output out of the comparison.
std::vector<std::string> ErrorLines() {
    std::vector<std::string> out;
    for (const auto& line : LogBuffer::Lines())
        if (line.find(" threw") != std::string::npos) out.push_back(line);
    return out;
}

// Throws from one hook, every time that hook runs.
class Thrower : public Behaviour {
  public:
    explicit Thrower(std::string hook) : hook_(std::move(hook)) {}
    void Awake() override { Throw("Awake"); }
    void OnEnable() override { Throw("OnEnable"); }
    void Start() override { Throw("Start"); }
    void Update() override { Throw("Update"); }
    void LateUpdate() override { Throw("LateUpdate"); }
    void OnDisable() override { Throw("OnDisable"); }
    void OnDestroy() override { Throw("OnDestroy"); }

  private:
    // Each hook passes its own name and the chosen one throws; the comparison is by text, because
    // hook_ is a std::string.
    void Throw(const char* hook) {
        if (hook_ == hook) throw std::runtime_error("boom");
    }
    std::string hook_;
};

class Counter : public Behaviour {
  public:
    void Update() override { ++updates; }
    void LateUpdate() override { ++late_updates; }
    // Counts before its first wait, so one step happens as soon as the routine is started.
    Routine CountFrames() {
        for (;;) {
            ++routine_steps;
            co_await NextFrame{};
        }
    }
    // Waits first, so the exception arises while the world resumes the routine in a tick, not
    // inside StartCoroutine.
    Routine ThrowAfterAFrame() {
        co_await NextFrame{};
        throw std::runtime_error("lost the path");
    }
    int updates = 0;
    int late_updates = 0;
    int routine_steps = 0;
};

class HookGuardTest : public ::testing::Test {
  protected:
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick(kStep);
    }
    World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
};

TEST_F(HookGuardTest, AThrowingHookIsLoggedOnceAndEveryOtherObjectStillRuns) {
    for (const char* hook :
         {"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"}) {
        SCOPED_TRACE(hook);
        // Each round must see just its own hook's line.
        LogBuffer::Clear();
        GameObject& thrower = CreateGameObject("Thrower");
        thrower.AddComponent<Thrower>(hook);
        // Created after the thrower, so a frame cut short at the thrower would show up in the
        // bystander's counts.
        Counter& bystander = CreateGameObject("Bystander").AddComponent<Counter>();

        // Every hook runs at least once, and OnEnable, OnDisable and Update more than once.
        Ticks(3);
        thrower.SetActive(false);
        Ticks(1);
        thrower.SetActive(true);
        Ticks(1);
        // Off and on again with no tick between, so OnDisable and OnEnable run once more within
        // the same frame.
        thrower.SetActive(false);
        thrower.SetActive(true);
        Destroy(&thrower);
        Ticks(2);

        // The ticks add up to 3 + 1 + 1 + 2 = 7, and the bystander must not miss one.
        EXPECT_EQ(bystander.updates, 7);
        EXPECT_EQ(bystander.late_updates, 7);
        // A hook such as Update throws in several frames here, but a single line is expected.
        EXPECT_EQ(ErrorLines(),
                  std::vector<std::string>{std::string(hook) + " of \"Thrower\" threw: boom"});
        Destroy(&bystander.gameObject());
        // Carries out the destruction, so the next round starts without this bystander.
        Ticks(1);
    }
}

TEST_F(HookGuardTest, ThrowingSomethingThatIsNotAnExceptionIsLoggedToo) {
    struct Odd : Behaviour {
        // An int has no what(), so a handler for std::exception alone would let it through; the
        // log uses a fixed phrase instead.
        void Update() override { throw 42; }
    };
    CreateGameObject("Odd").AddComponent<Odd>();
    Counter& bystander = CreateGameObject("Bystander").AddComponent<Counter>();
    Ticks(2);
    EXPECT_EQ(bystander.updates, 2);
    EXPECT_EQ(ErrorLines(),
              std::vector<std::string>{"Update of \"Odd\" threw: an unknown exception"});
}

TEST_F(HookGuardTest, AThrowingRoutineEndsAloneAndNamesItsObject) {
    Counter& runner = CreateGameObject("Runner").AddComponent<Counter>();
    Counter& other = CreateGameObject("Other").AddComponent<Counter>();
    const RoutineHandle failing = runner.StartCoroutine(runner.ThrowAfterAFrame());
    const RoutineHandle counting = other.StartCoroutine(other.CountFrames());
    Ticks(5);
    EXPECT_FALSE(world.routines().IsRunning(failing));
    EXPECT_TRUE(world.routines().IsRunning(counting));
    EXPECT_EQ(other.routine_steps, 6);  // at once, then once a frame
    // The failure ends the routine alone: the component that started it keeps getting Update.
    EXPECT_EQ(runner.updates, 5);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"routine of \"Runner\" threw: lost the path"});
}

TEST_F(HookGuardTest, AThrowingTweenCallbackEndsItsTweenAndTheOthersGoOn) {
    GameObject& owned = CreateGameObject("Banner");
    GameObject& calm = CreateGameObject("Calm");
    int completions = 0;
    // Throws at the end of its tween, about 0.1 s in, when the move itself is done.
    DOLocalMoveX(owned.transform(), 1, 0.1f).OnComplete([] { throw std::runtime_error("gone"); });
    DOLocalMoveX(calm.transform(), 1, 0.5f).OnComplete([&] { ++completions; });
    float unowned = 0;
    // Built from a getter and a setter with no object attached, so the log has "(no object)" in
    // place of a name.
    Tweens::To([&] { return unowned; },
               [&](float v) {
                   // Throws before the assignment, so the value stays at the last one accepted, at
                   // most 0.5.
                   if (v > 0.5f) throw std::runtime_error("too far");
                   unowned = v;
               },
               1, 0.2f);
    // One second of frames, twice the longest tween, so the calm one has time to finish despite
    // the two failures.
    Ticks(60);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(calm.transform().localPosition.x, 1);
    EXPECT_LE(unowned, 0.5f);
    // The unowned one passes half way (eased) before the banner's ends.
    EXPECT_EQ(ErrorLines(), (std::vector<std::string>{"tween of \"(no object)\" threw: too far",
                                                      "tween of \"Banner\" threw: gone"}));
}

}  // namespace
}  // namespace engine
