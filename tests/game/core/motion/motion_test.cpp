// The motions of items and rewards: durations, eases, completion callbacks, interrupted
// motions, and the reward arc's timing, bow and end point.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "game/core/flow/app_manager.h"
#include "game/core/motion/helper_motion.h"
#include "tests/game/game_state_fixture.h"

namespace {

// One frame at 60 frames a second. The tests count time in these frames, so a duration of 0.2 s is
// 12 ticks.
constexpr float kStep = 1.0f / 60;
using engine::Vector3;

class MotionTest : public GameStateTest {
  protected:
    // The reset runs on both sides of a test: ArcNeedsTheAppManager relies on no instance being
    // left over, and the other tests make their own.
    void SetUp() override { AppManager::ResetInstance(); }
    void TearDown() override { AppManager::ResetInstance(); }

    engine::Transform& Make(Vector3 position) {
        engine::Transform& tf = engine::CreateGameObject("item").transform();
        tf.localPosition = position;
        return tf;
    }
    // Rounds to the nearest frame rather than cutting off, since 0.2f / kStep may come out a hair
    // under 12 and would then run one tick too few.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i) world_.Tick(kStep);
    }
    // Frames until `done` turns true, at most `limit`.
    int FramesUntil(const int& done, int limit = 300) {
        int frames = 0;
        // `done` is a reference that the callback changes inside Tick, so it is read afresh on
        // every pass. The limit, 300 frames or 5 s by default, ends the loop when a callback never
        // comes.
        while (!done && frames < limit) {
            world_.Tick(kStep);
            ++frames;
        }
        return frames;
    }
    void MakeAppManager() {
        ASSERT_EQ(AppManager::LoadGameData(BRINDLEMOOR_CONTENT_DIR "/data").error, "");
        engine::CreateGameObject("app").AddComponent<AppManager>();
    }

    engine::World world_{engine::WorldOptions{.seed = 7, .data_dir = {}, .echo_log = false}};
    int calls_ = 0;
    // Counting instead of setting a flag lets a test tell a callback that ran once from one that
    // ran twice.
    std::function<void()> count_ = [this] { ++calls_; };
};

}  // namespace

TEST_F(MotionTest, MergeTwoPartsByOneUnitAndMeetsAgainAfterFourTenths) {
    engine::Transform& a = Make({5, 5, 0});
    engine::Transform& b = Make({9, 9, 0});
    Helper::FxMergeTwo({2, 1, 0}, a, b, count_);
    // The call itself puts both objects on the meeting point, before any tick, wherever they
    // stood.
    EXPECT_EQ(a.localPosition, Vector3(2, 1, 0));
    EXPECT_EQ(b.localPosition, Vector3(2, 1, 0));

    // Twelve ticks reach the widest point: one unit to each side of x = 2, so 1 and 3.
    Run(0.2f);
    EXPECT_FLOAT_EQ(a.localPosition.x, 1);
    EXPECT_FLOAT_EQ(b.localPosition.x, 3);
    EXPECT_EQ(calls_, 0);
    const int frames = FramesUntil(calls_);
    // The 12 frames already run count too. 0.4 s is 24 frames, and two frames either way are
    // allowed.
    EXPECT_NEAR((12 + frames) * kStep, 0.4f, 2 * kStep);
    EXPECT_FLOAT_EQ(a.localPosition.x, 2);
    EXPECT_FLOAT_EQ(b.localPosition.x, 2);
    Run(1);
    EXPECT_EQ(calls_, 1);
}

TEST_F(MotionTest, MoveNodeSlidesInAFifthAndAnInterruptedSlideSnapsToItsTargetFirst) {
    engine::Transform& tf = Make({0, 0, 0});
    Helper::FxMoveNode({4, 0, 0}, tf, count_);
    Run(0.1f);
    EXPECT_GT(tf.position().x, 0);
    EXPECT_LT(tf.position().x, 4);

    int second = 0;
    // The first slide is still under way here. Starting the second one finishes it inside the
    // call: the node jumps to (4, 0, 0) and the first callback runs, so the new slide starts from
    // a settled place.
    Helper::FxMoveNode({4, 8, 0}, tf, [&second] { ++second; });
    EXPECT_EQ(tf.position(), Vector3(4, 0, 0));
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(FramesUntil(second), 12);
    EXPECT_EQ(tf.position(), Vector3(4, 8, 0));
}

TEST_F(MotionTest, PutNodePopsAndSettlesWithAnOvershoot) {
    engine::Transform& tf = Make({0, 0, 0});
    tf.localScale = {2, 2, 2};
    Helper::FxPutNode(tf, count_);
    // The pop is immediate and relative to the scale found: 2 x 1.3 = 2.6.
    EXPECT_FLOAT_EQ(tf.localScale.x, 2.6f);

    float smallest = tf.localScale.x;
    // Six frames are 0.1 s, by which time the scale must be back at exactly 2 with the callback
    // run.
    for (int i = 0; i < 6; ++i) {
        world_.Tick(kStep);
        smallest = std::min(smallest, tf.localScale.x);
    }
    EXPECT_LT(smallest, 2.0f);  // the back ease dips past the end before it settles
    EXPECT_EQ(tf.localScale, Vector3(2, 2, 2));
    EXPECT_EQ(calls_, 1);
}

TEST_F(MotionTest, APutThatInterruptsAPutSettlesAtTheScaleItFound) {
    engine::Transform& tf = Make({0, 0, 0});
    Helper::FxPutNode(tf);
    world_.Tick(kStep);
    // A copy, because the scale behind `tf` goes on changing.
    const Vector3 found = tf.localScale;
    // If the scale were already back near 1, settling at the found scale could not be told from
    // settling at the original one.
    ASSERT_GT(std::abs(found.x - 1.0f), 0.05f);
    Helper::FxPutNode(tf, count_);
    EXPECT_FLOAT_EQ(tf.localScale.x, found.x * 1.3f);
    Run(0.2f);
    EXPECT_EQ(tf.localScale, found);
    EXPECT_EQ(calls_, 1);
}

TEST_F(MotionTest, ArcNeedsTheAppManager) {
    engine::Transform& coin = Make({0, 0, 0});
    Helper::Fx2DMoveTo({3, 0, 0}, coin, count_);
    // Three units would take 0.18 s, so a second is ample to show that neither the motion nor the
    // callback starts.
    Run(1);
    EXPECT_EQ(calls_, 0);
    EXPECT_EQ(coin.position(), Vector3(0, 0, 0));
}

struct ArcCase {
    float distance;
    int frames;  // at 60 frames a second: the first frame at or past distance x 0.06 s
};

class ArcTimingTest : public MotionTest, public ::testing::WithParamInterface<ArcCase> {};

TEST_P(ArcTimingTest, FliesPointZeroSixSecondsPerUnitAndEndsAtTheTarget) {
    MakeAppManager();
    const float distance = GetParam().distance;
    // The coin starts at z = 5 and the target lies straight above it at z = 0. Any change in x is
    // then the bow alone, and a distance that counted z would give about 5.83 units and 21 frames
    // instead of 3 units and 11.
    engine::Transform& coin = Make({1, 2, 5});
    const Vector3 target{1, 2 + distance, 0};
    Helper::Fx2DMoveTo(target, coin, count_);

    float widest_bow = 0;
    int frames = 0;
    while (!calls_ && frames < 300) {
        world_.Tick(kStep);
        ++frames;
        widest_bow = std::max(widest_bow, std::abs(coin.position().x - 1));
        EXPECT_EQ(coin.position().z, 0);
    }
    EXPECT_EQ(frames, GetParam().frames);
    EXPECT_LE(widest_bow, 2.0f);
    // On the target or at most one frame's movement past it.
    const float one_frame = distance * kStep / (distance * 0.06f);
    EXPECT_GE(coin.position().y, target.y);
    EXPECT_LE(coin.position().y, target.y + one_frame);
    // Sideways, one frame past the end of a bow 2 units wide. For 3 units, one_frame is about
    // 0.28, so the limit is 2 x sin(0.29), about 0.57.
    EXPECT_NEAR(coin.position().x, 1, 2 * std::sin(one_frame / distance * 3.1416f));
    Run(1);
    EXPECT_EQ(calls_, 1);
}

// Frames are distance x 0.06 s x 60, rounded up: 3 units give 10.8 and so 11, 4 give 14.4 and so
// 15, 1 gives 3.6 and so 4.
INSTANTIATE_TEST_SUITE_P(Distances, ArcTimingTest,
                         ::testing::Values(ArcCase{3, 11}, ArcCase{4, 15}, ArcCase{1, 4}),
                         [](const auto& info) {
                             // Test names must be unique and allow no dot, so the distance is cut
                             // to a whole number. Two distances with the same whole part would
                             // clash.
                             return "units_" +
                                    std::to_string(static_cast<int>(info.param.distance));
                         });

TEST_F(MotionTest, ArcToItsOwnPlaceCompletesAtOnceWithoutMoving) {
    MakeAppManager();
    engine::Transform& coin = Make({2, 3, 4});
    // Only z differs, which does not count as distance. The callback runs inside the call and z
    // stays 4.
    Helper::Fx2DMoveTo({2, 3, 0}, coin, count_);
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(coin.position(), Vector3(2, 3, 4));
}

TEST_F(MotionTest, ACoinDestroyedInFlightEndsTheArcSilently) {
    MakeAppManager();
    engine::Transform& coin = Make({0, 0, 0});
    Helper::Fx2DMoveTo({0, 5, 0}, coin, count_);
    Run(0.1f);
    // Five units take 0.3 s, so after 0.1 s the coin is still flying. The further second runs past
    // the time it would have arrived.
    engine::Destroy(&coin.gameObject());
    Run(1);
    EXPECT_EQ(calls_, 0);
}
