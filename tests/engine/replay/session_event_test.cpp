// Session events as recording lines: each kind comes back exactly, and a line that is no
// event (bad numbers, sizes out of range, stray text) is refused rather than guessed at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/replay/session_event.h"

namespace engine {
namespace {

using Kind = SessionEvent::Kind;

// Compares floats with ==, on purpose without a tolerance: a replay must get the same bits as the
// session. It also compares fields that the kind does not use, so the parser has to leave those as
// the factory functions do.
bool Same(const SessionEvent& a, const SessionEvent& b) {
    return a.kind == b.kind && a.seconds == b.seconds && a.at.x == b.at.x && a.at.y == b.at.y &&
           a.width == b.width && a.height == b.height && a.clock == b.clock &&
           a.KeyName() == b.KeyName();
}

TEST(SessionEventTest, EveryKindComesBackFromItsLine) {
    const std::vector<SessionEvent> events = {
        SessionEvent::Tick(1.0f / 60),  // not a short decimal: the float must survive exactly
        SessionEvent::Tick(0.0166666992f),
        SessionEvent::Pointer(Kind::PointerDown, {225.5f, -0.1f}),
        SessionEvent::Pointer(Kind::PointerUp, {0, 1e5f}),
        SessionEvent::Pointer(Kind::PointerMove, {3.14159274f, 2}),
        SessionEvent::Key(true, "f9"),
        SessionEvent::Key(false, "left ctrl"),
        SessionEvent::Simple(Kind::Pause),
        SessionEvent::Simple(Kind::Resume),
        SessionEvent::Simple(Kind::Quit),
        SessionEvent::Screen(450, 800),
        SessionEvent::Clock(int64_t{1798931472}),
        SessionEvent::Clock(int64_t{-5}),
        SessionEvent::Clock(std::nullopt),
        SessionEvent::Text("a path/with spaces"),
        SessionEvent::Text("\b"),
        SessionEvent::Text("\n"),
        SessionEvent::Text("\xc3\xa9t\xc3\xa9"),  // UTF-8
    };
    // Each event goes to text and back, then is compared field by field. The line is printed on
    // failure, as the events themselves do not show which one broke.
    for (const SessionEvent& event : events) {
        const std::string line = FormatEvent(event);
        const std::optional<SessionEvent> parsed = ParseEvent(line);
        // Ends the test on a refused line, because the next check dereferences the result.
        ASSERT_TRUE(parsed) << line;
        EXPECT_TRUE(Same(*parsed, event)) << line << " came back as " << FormatEvent(*parsed);
    }
}

// The name is cut when the event is made, not when it is written. A live game and a replay
// therefore see the same shortened name, where cutting only in the file would let them differ.
TEST(SessionEventTest, ALongKeyNameIsCutTheSameForTheGameAndTheRecording) {
    const SessionEvent event = SessionEvent::Key(true, "a key name far longer than any real one");
    // The longest name that is kept is one byte shorter than kKeyBytes.
    EXPECT_EQ(event.KeyName().size(), SessionEvent::kKeyBytes - 1);
    const std::optional<SessionEvent> parsed = ParseEvent(FormatEvent(event));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->KeyName(), event.KeyName());
}

TEST(SessionEventTest, ALineThatIsNoEventIsRefused) {
    // Being a readable number is not enough: "nan", "inf", a negative tick and "t 1e9" are
    // refused, as is the position 1e7, while 1e5 passes in the test above. "w
    // 99999999999999999999" is beyond the 64-bit maximum of 9223372036854775807. Missing values,
    // extra values and trailing spaces fail too. "end" is no event either, so whoever reads a
    // recording has to recognise that line before parsing it as one.
    for (const char* line : {"",
                             "t",
                             "t ",
                             "t x",
                             "t -0.5",
                             "t nan",
                             "t inf",
                             "t 1e9",
                             "t 0.1 0.2",
                             "tt 0.1",
                             "d 1",
                             "d 1 ",
                             "d 1 2 3",
                             "d 1e7 2",
                             "m nan 2",
                             "k ",
                             "k \x01",
                             "k name-of-twenty-four-chars",
                             "s 0 10",
                             "s 10 -1",
                             "s 100000 10",
                             "s 10",
                             "w",
                             "w 1.5",
                             "w 99999999999999999999",
                             "p ",
                             "pq",
                             "x 1",
                             "x ",
                             "x zz",
                             "x 00",
                             "x 6",
                             "x 616161616161616161616161616161616161616161616161",
                             "q 1",
                             "end"})
        EXPECT_FALSE(ParseEvent(line)) << "'" << line << "'";
}

TEST(SessionEventTest, AppliedEventsReachTheInputTheScreenAndTheApplication) {
    // Apply is given only the event, no target, so the world has to exist before the first call.
    World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    Apply(SessionEvent::Pointer(Kind::PointerDown, {10, 20}));
    Apply(SessionEvent::Key(true, "f9"));
    Apply(SessionEvent::Screen(450, 800));
    Apply(SessionEvent::Text("a"));
    Apply(SessionEvent::Text("\b"));
    // The input is read after this Tick, inside the frame that took in the events queued above;
    // the "down" checks ask about that one frame.
    world.Tick(1.0f / 60);
    // The backspace stays in the string as a character of its own, in order, and does not erase
    // the "a". Acting on it is left to whoever reads the text.
    EXPECT_EQ(Input::inputString(), "a\b");
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
    EXPECT_TRUE(Input::GetKeyDown("f9"));
    EXPECT_EQ(Screen::width(), 450);
    EXPECT_EQ(Screen::height(), 800);
    // Pause, resume and quit show in Application straight away, with no Tick between the call and
    // the check.
    Apply(SessionEvent::Simple(Kind::Pause));
    EXPECT_TRUE(Application::isPaused());
    Apply(SessionEvent::Simple(Kind::Resume));
    EXPECT_FALSE(Application::isPaused());
    Apply(SessionEvent::Simple(Kind::Quit));
    EXPECT_TRUE(Application::isQuitRequested());
}

}  // namespace
}  // namespace engine
