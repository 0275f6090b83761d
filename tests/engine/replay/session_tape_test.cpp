// The tape: a frame's events reach the world before its step, clock readings come back in
// their order, and a replay that reads the clock where the session did not is caught.
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/application.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/replay/session_tape.h"

namespace engine {
namespace {

using Kind = SessionEvent::Kind;

class SessionTapeTest : public ::testing::Test {
  protected:
    World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
};

TEST_F(SessionTapeTest, EventsComeBeforeTheirFrameAndReadingsInOrder) {
    SessionTape tape({SessionEvent::Key(true, "f9"), SessionEvent::Tick(0.25f),
                      SessionEvent::Clock(int64_t{100}), SessionEvent::Clock(std::nullopt),
                      SessionEvent::Tick(0.5f)});
    ASSERT_EQ(tape.NextFrame(), 0.25f);
    world.Tick(0.25f);
    EXPECT_TRUE(Input::GetKeyDown("f9"));
    EXPECT_EQ(tape.ReadClock(), 100);
    EXPECT_EQ(tape.ReadClock(), std::nullopt);
    EXPECT_EQ(tape.NextFrame(), 0.5f);
    EXPECT_EQ(tape.NextFrame(), std::nullopt);
    EXPECT_TRUE(tape.AtEnd());
    EXPECT_EQ(tape.ReadClock(), std::nullopt);  // the quit after a ring's end reads on its own
    EXPECT_EQ(tape.frames(), 2u);
    EXPECT_EQ(tape.astray(), "");
}

TEST_F(SessionTapeTest, AQuitEndsTheTape) {
    SessionTape tape(
        {SessionEvent::Tick(0.1f), SessionEvent::Simple(Kind::Quit), SessionEvent::Tick(0.1f)});
    EXPECT_EQ(tape.NextFrame(), 0.1f);
    EXPECT_EQ(tape.NextFrame(), std::nullopt);
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(SessionTapeTest, AReplayOffTheRecordingIsCaught) {
    {
        SessionTape tape({SessionEvent::Tick(0.1f), SessionEvent::Tick(0.1f)});
        tape.NextFrame();
        EXPECT_FALSE(tape.AtEnd());
        EXPECT_EQ(tape.ReadClock(), std::nullopt);  // the session read nothing here
        EXPECT_NE(tape.astray().find("after frame 1"), std::string::npos) << tape.astray();
    }
    {
        SessionTape tape(
            {SessionEvent::Tick(0.1f), SessionEvent::Clock(int64_t{5}), SessionEvent::Tick(0.1f)});
        tape.NextFrame();
        tape.NextFrame();  // the replay skipped the reading the session made
        EXPECT_NE(tape.astray().find("the replay did not"), std::string::npos) << tape.astray();
    }
}

}  // namespace
}  // namespace engine
