// Animator and Animation: frames at the clip's rate, speed, clip events once per pass, held
// last frames, state switches from events, and code-made clips that pose the object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animation_event_receiver.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// Heard events as "name@frame", so a test sees in which frame each one fired.
class Listener : public Behaviour, public AnimationEventReceiver {
  public:
    // Keeps a reference to the caller's vector and makes no copy, so the test reads the list
    // directly while the world ticks.
    explicit Listener(std::vector<std::string>& heard) : heard_(heard) {}
    void OnAnimationEvent(std::string_view name) override {
        // The frame count is 1 during the first tick, so "Hit@3" means the event fired in the
        // third tick.
        heard_.push_back(std::string(name) + "@" + std::to_string(Time::frameCount()));
        // Runs after the event is recorded, so a handler that switches state cannot disturb the
        // order of the list.
        if (on_event) on_event(name);
    }
    std::function<void(std::string_view)> on_event;

  private:
    std::vector<std::string>& heard_;
};

std::vector<std::shared_ptr<Sprite>> MakeFrames(int count) {
    std::vector<std::shared_ptr<Sprite>> frames;
    for (int i = 0; i < count; ++i) {
        frames.push_back(std::make_shared<Sprite>());
        // Each sprite is named after its index, so a test can read the shown frame as text. Counts
        // stay below ten here, which gives one character per frame.
        frames.back()->name = std::to_string(i);
    }
    return frames;
}

// Eight frames at 8 per second: one second, with events at times exact in binary.
std::shared_ptr<AnimationClip> MakeAttack(bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->frames = MakeFrames(8);
    clip->frameRate = 8;
    clip->loop = loop;
    // The events are added out of time order on purpose. The tests expect them to be heard by
    // time, so a clip that fired them in insertion order would fail.
    clip->AddEvent(1.0f, "EndAnimation");
    clip->AddEvent(0.5f, "ActionAnimation");
    clip->AddEvent(0.0f, "StartAnimation");
    clip->AddEvent(0.375f, "Hit");
    return clip;
}

// A fresh world with one actor that shows sprites and hears clip events.
struct Stage {
    // Members initialise in declaration order. The world has to exist before CreateGameObject,
    // which is not told which world to use, and the list has to exist before the listener binds to
    // it.
    World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    std::vector<std::string> heard;
    GameObject& actor = CreateGameObject("actor");
    SpriteRenderer& renderer = actor.AddComponent<SpriteRenderer>();
    Listener& listener = actor.AddComponent<Listener>(heard);

    // Gives "-" while the renderer has no sprite, so an empty renderer shows up in a comparison
    // and does not crash the test.
    std::string Shown() const { return renderer.sprite ? renderer.sprite->name : "-"; }
};

TEST(AnimationTest, FramesAdvanceAtTheClipRateScaledBySpeed) {
    struct Case {
        float speed;
        std::string shown;  // one frame per tick of 1/16 s, four frames at 8 per second, looping
    };
    // After tick k the clip time is k/16 s times the speed, and the frame is that time times 8,
    // rounded down, modulo 4. At speed 1, tick 7 gives 3.5, so frame 3, and tick 8 gives 4, which
    // wraps to 0. At speed 2 each tick moves one whole frame, and at speed 0 the first frame
    // stays.
    for (const Case& c : {Case{1, "00112233001"}, Case{2, "01230123012"}, Case{0, "00000000000"}}) {
        SCOPED_TRACE(c.speed);
        Stage stage;
        auto clip = std::make_shared<AnimationClip>();
        clip->frames = MakeFrames(4);
        clip->frameRate = 8;
        clip->loop = true;
        auto& animator = stage.actor.AddComponent<Animator>();
        animator.speed = c.speed;
        animator.AddState("Idle", clip);
        // Read before any tick: the leading "0" in each expected string shows that adding the
        // first state already puts its first frame on the renderer. Ten ticks then make eleven
        // characters.
        std::string shown = stage.Shown();
        for (int i = 0; i < 10; ++i) {
            stage.world.Tick(1.0f / 16);
            shown += stage.Shown();
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(AnimationTest, EventsFireOncePerPassWhateverTheFrameLength) {
    struct Case {
        const char* label;
        bool loop;
        float speed, dt;
        int ticks;
        std::vector<std::string> heard;
    };
    // A tick fires the events up to and including its end time, and time 0 belongs to the first
    // tick. When a looping clip wraps, the end event comes before the start event of the next
    // pass, both in the same tick. In the last case a tick covers 4 * 0.3125 = 1.25 clip seconds:
    // the first runs a whole pass and restarts, and the second goes from 1.25 to 2.5, so it hears
    // the rest of pass two and then pass three up to 0.5.
    const std::vector<Case> cases = {
        {"small steps", false, 1, 0.125f, 4, {"StartAnimation@1", "Hit@3", "ActionAnimation@4"}},
        {"one step over two events",
         false,
         1,
         0.25f,
         2,
         {"StartAnimation@1", "Hit@2", "ActionAnimation@2"}},
        {"looping wrap",
         true,
         1,
         0.25f,
         6,
         {"StartAnimation@1", "Hit@2", "ActionAnimation@2", "EndAnimation@4", "StartAnimation@4",
          "Hit@6", "ActionAnimation@6"}},
        {"speed 2, held at the end",
         false,
         2,
         0.125f,
         8,
         {"StartAnimation@1", "Hit@2", "ActionAnimation@2", "EndAnimation@4"}},
        {"a pass inside one frame",
         true,
         4,
         0.3125f,
         2,
         {"StartAnimation@1", "Hit@1", "ActionAnimation@1", "EndAnimation@1", "StartAnimation@1",
          "Hit@2", "ActionAnimation@2", "EndAnimation@2", "StartAnimation@2", "Hit@2",
          "ActionAnimation@2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Stage stage;
        auto& animator = stage.actor.AddComponent<Animator>();
        animator.speed = c.speed;
        animator.AddState("Attack", MakeAttack(c.loop));
        for (int i = 0; i < c.ticks; ++i) stage.world.Tick(c.dt);
        // Comparing whole lists checks order and tick as well as repeats: the held clip at speed 2
        // ends at tick 4, and four more ticks must add nothing.
        EXPECT_EQ(stage.heard, c.heard);
    }
}

TEST(AnimationTest, OneShotStateHoldsItsLastFrameAndReportsItsEnd) {
    Stage stage;
    GameObject& actor = stage.actor;
    auto& animator = actor.AddComponent<Animator>();
    animator.AddState("Attack", MakeAttack(false));
    // Twelve ticks make 1.5 s for a clip of 1 s, so the animator runs well past the end.
    // Unclamped, the frame index would be 12 and the normalized time 1.5.
    for (int i = 0; i < 12; ++i) stage.world.Tick(0.125f);
    EXPECT_EQ(stage.Shown(), "7");
    const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Attack"));
    EXPECT_FALSE(info.IsName("Idle"));
    EXPECT_EQ(info.normalizedTime, 1);
    EXPECT_EQ(info.length, 1);
    // The end event belongs to tick 8, because 8 * 0.125 s is exactly the clip's length.
    EXPECT_EQ(std::count(stage.heard.begin(), stage.heard.end(), "EndAnimation@8"), 1);
}

TEST(AnimationTest, AnEndEventCanSwitchStateAndTheNewStateStartsCleanly) {
    Stage stage;
    GameObject& actor = stage.actor;
    auto& animator = actor.AddComponent<Animator>();
    auto idle = std::make_shared<AnimationClip>();
    idle->frames = MakeFrames(2);
    idle->frameRate = 2;
    idle->loop = true;
    idle->AddEvent(0, "IdleStart");
    animator.AddState("Idle", idle);
    const int attack = animator.AddState("Attack", MakeAttack(false));
    // Calls Play from inside event delivery, while the animator is still busy with the tick that
    // ended the attack.
    stage.listener.on_event = [&](std::string_view name) {
        if (name == "EndAnimation") animator.Play("Idle");
    };
    // Idle was added first and would otherwise be the running state. Switching before the first
    // tick means its start event is not heard at the beginning.
    animator.Play(attack);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Attack"));
    for (int i = 0; i < 6; ++i) stage.world.Tick(0.25f);
    // Attack ends in tick 4 (4 * 0.25 s), and the state it switches to fires its event at time 0
    // in tick 5, not within the same tick. Ticks 5 and 6 cover half of Idle's one-second loop, so
    // it starts once.
    const std::vector<std::string> expected = {"StartAnimation@1", "Hit@2", "ActionAnimation@2",
                                               "EndAnimation@4", "IdleStart@5"};
    EXPECT_EQ(stage.heard, expected);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Idle"));

    animator.Play("NoSuchState");  // logged, nothing changes
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST(AnimationTest, StateNamesHashTheSameEveryTime) {
    // One string is joined at run time, so the hash has to depend on the characters and not on the
    // address of a literal. The next check makes it case-sensitive.
    EXPECT_EQ(Animator::StringToHash("Attack"), Animator::StringToHash(std::string("Att") + "ack"));
    EXPECT_NE(Animator::StringToHash("Attack"), Animator::StringToHash("attack"));
}

TEST(AnimationTest, LegacyAnimationPlaysClipsByNameAndPosesTheObject) {
    Stage stage;
    GameObject& actor = stage.actor;
    auto& animation = actor.AddComponent<Animation>();
    auto pop = std::make_shared<AnimationClip>();
    pop->duration = 0.25f;
    pop->sampler = [](GameObject& target, float t) {
        // The argument t is the fraction of the clip played, not seconds. Halfway, at 0.125 s, t
        // is 0.5 and the scale 1 + 0.5 * 0.5 = 1.25; with seconds it would be 1.4375.
        const float s = 1 + 0.5f * (1 - t);
        target.transform().localScale = {s, s, 1};
    };
    animation.AddClip(pop, "Pop");
    EXPECT_FALSE(animation.Play("Missing"));
    EXPECT_FALSE(animation.isPlaying());

    ASSERT_TRUE(animation.Play("Pop"));
    EXPECT_EQ(animation.GetClip("Pop")->length(), 0.25f);
    // Play applies the pose for t = 0 at once, before any tick, so the object is not drawn at its
    // old scale first.
    EXPECT_EQ(actor.transform().localScale.x, 1.5f);
    stage.world.Tick(0.125f);
    EXPECT_TRUE(animation.IsPlaying("Pop"));
    EXPECT_EQ(actor.transform().localScale.x, 1.25f);
    stage.world.Tick(0.125f);
    EXPECT_FALSE(animation.isPlaying());
    // The tick that reaches the end still samples t = 1 before playback stops. Otherwise the
    // object would be left at a scale above 1.
    EXPECT_EQ(actor.transform().localScale.x, 1.0f);

    animation.AddClip(MakeAttack(false), "Attack");
    ASSERT_TRUE(animation.Play("Attack"));
    stage.world.Tick(0.25f);
    EXPECT_EQ(stage.Shown(), "2");
    // The world has already ticked twice for Pop, so Attack's first tick is number 3. Pop has no
    // events, which leaves this one at the front of the list.
    EXPECT_EQ(stage.heard.front(), "StartAnimation@3");
}

TEST(AnimationTest, AnInactiveObjectDoesNotAnimate) {
    Stage stage;
    GameObject& actor = stage.actor;
    auto& animator = actor.AddComponent<Animator>();
    animator.AddState("Attack", MakeAttack(false));
    actor.SetActive(false);
    // Four ticks of 0.25 s would play the whole clip if the object were active.
    for (int i = 0; i < 4; ++i) stage.world.Tick(0.25f);
    EXPECT_TRUE(stage.heard.empty());
    actor.SetActive(true);
    stage.world.Tick(0.25f);
    // The frame count went on to 5 while clip time stood still. The first active tick covers 0 to
    // 0.25 s, which reaches the start event but not Hit at 0.375.
    EXPECT_EQ(stage.heard, (std::vector<std::string>{"StartAnimation@5"}));
}

}  // namespace
}  // namespace engine
