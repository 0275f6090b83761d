// The clock the boosts count down on: each second of game time reported, then the completion;
// a countdown whose clock is gone (the battle scene built anew) never completes.
#include "game/items/boosts/boost_clock.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "game/items/boosts/boosts_layout.h"
#include "tests/game/game_state_fixture.h"

namespace {

constexpr float kStep = 1.0f / 60;

class BoostClockTest : public GameStateTest {
  protected:
    void SetUp() override {
        engine::World::BuildScope scope(world_);
        BuildBoostClock();
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest tick, so a quotient slightly under a whole number does
        // not drop one.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) world_.Tick(kStep);
    }

    engine::World world_{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
};

}  // namespace

TEST_F(BoostClockTest, CountdownReportsEachSecondAndCompletes) {
    ASSERT_NE(BoostClock::Instance.get(), nullptr);
    struct Case {
        float time;
        std::vector<float> reports;
        // Zero means that the countdown must complete inside RunTime itself, before any tick.
        float seconds_to_complete;
    };
    for (const Case& c : {Case{3, {3, 2, 1, 0}, 3}, Case{0, {0}, 0}}) {
        SCOPED_TRACE(c.time);
        std::vector<float> reports;
        bool completed = false;
        // The callbacks refer to variables of this loop pass, so the countdown has to finish
        // before the pass ends.
        BoostClock::Instance->RunTime(
            c.time, [&] { completed = true; }, [&](float t) { reports.push_back(t); });
        if (c.seconds_to_complete > 0) {
            // Checked 0.05 s before and after the due time, at 177 and 183 ticks for 3 s, so
            // rounding in the summed steps cannot decide the result.
            Run(c.seconds_to_complete - 0.05f);
            EXPECT_FALSE(completed);
            Run(0.1f);
        }
        EXPECT_TRUE(completed);
        EXPECT_EQ(reports, c.reports);
    }
}

TEST_F(BoostClockTest, ACountdownEndsWithItsClockWithoutCompleting) {
    std::vector<float> reports;
    bool completed = false;
    BoostClock::Instance->RunTime(
        3, [&] { completed = true; }, [&](float t) { reports.push_back(t); });
    // By now 3 was reported at the start and 2 after one second.
    Run(1.5f);
    engine::Destroy(&BoostClock::Instance->gameObject());
    // Together 4.5 s pass, more than the countdown's 3, so it would have completed had it gone on
    // without its clock.
    Run(3);
    EXPECT_FALSE(completed);
    EXPECT_EQ(reports, (std::vector<float>{3, 2}));
}
