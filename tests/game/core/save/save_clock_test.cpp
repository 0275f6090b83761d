// The clock a save is stamped with: the platform's where it has one, else the game's own,
// which starts at the read save's time moved on by the run's away seconds.
#include "game/core/save/save_clock.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "tests/game/game_state_fixture.h"

namespace {

class WallClockPlatform : public engine::Platform {
  public:
    bool CaptureFrame(const std::filesystem::path&) override { return false; }
    // A fixed answer, so the test can name the exact second and tell it from the game's own clock.
    std::optional<std::int64_t> WallClockSeconds() override { return 1'900'000'000; }
};

class SaveClockTest : public GameStateTest {
  protected:
    // The installed platform is global. Taking it away here keeps one test's wall clock out of the
    // next, even after a failed check.
    ~SaveClockTest() override { engine::Platform::Install(nullptr); }
    engine::World world_{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
};

TEST_F(SaveClockTest, WithoutAWallClockTheGameKeepsItsOwnFromTheReadSave) {
    SaveClock::Begin(1'800'000'000);
    EXPECT_EQ(SaveClock::Now(), 1'800'000'000);
    SaveClock::SetAwayForThisRun(3600);
    EXPECT_EQ(SaveClock::Now(), 1'800'003'600);
    // A second call replaces the first one's seconds instead of adding to them: 1,800,000,000 -
    // 600, not + 3,000.
    SaveClock::SetAwayForThisRun(-600);
    EXPECT_EQ(SaveClock::Now(), 1'799'999'400) << "a clock set back";
    for (int i = 0; i < 200; ++i) world_.Tick(1.0f / 60);  // 3.33 s of game time
    // The clock gives whole seconds, so 3.33 s of ticks move it on by 3, from ...400 to ...403.
    EXPECT_EQ(SaveClock::Now(), 1'799'999'403);
}

TEST_F(SaveClockTest, ASaveWithoutATimeStartsTheGamesClockOnAFixedDay) {
    SaveClock::Begin(0);
    const int64_t first = SaveClock::Now();
    // Only a lower bound is checked, so the fixed day itself may change without breaking the test.
    // Starting from 0 would fail it.
    EXPECT_GT(first, 1'700'000'000);
    SaveClock::SetAwayForThisRun(3600);
    EXPECT_EQ(SaveClock::Now(), first + 3600);
}

TEST_F(SaveClockTest, ThePlatformsWallClockWinsAndTheAwaySecondsDoNotMoveIt) {
    // Installed before Begin, so the wall clock is there from the start of the run.
    engine::Platform::Install(std::make_unique<WallClockPlatform>());
    SaveClock::Begin(1'800'000'000);
    SaveClock::SetAwayForThisRun(3600);
    EXPECT_EQ(SaveClock::Now(), 1'900'000'000);
}

TEST_F(SaveClockTest, TheStartsAbsenceIsTakenOnceAndNotFromASaveWithoutATime) {
    SaveClock::Begin(0);
    EXPECT_EQ(SaveClock::TakeStartAbsence(), std::nullopt);
    // The first part used a save without a time. The reset clears the state, so the second Begin
    // counts as a fresh start.
    game_state.Reset();
    SaveClock::Begin(1'800'000'000);
    SaveClock::SetAwayForThisRun(3600);
    // Taking the absence also uses it up: 3600 the first time, nothing the second.
    EXPECT_EQ(SaveClock::TakeStartAbsence(), 3600);
    EXPECT_EQ(SaveClock::TakeStartAbsence(), std::nullopt) << "a battle built again earns nothing";
}

}  // namespace
