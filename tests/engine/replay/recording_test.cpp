// Recording files: the header's files come back byte for byte, a file cut anywhere by a crash
// reads up to its last whole line (never a crash, never an event made up), and one from another
// build or content is named as such.
#include <gtest/gtest.h>

#include <string>

#include "engine/replay/base64.h"
#include "engine/replay/recording.h"

namespace engine {
namespace {

using Kind = SessionEvent::Kind;

// Values picked to be hard to carry. The seed is above 2147483647, the largest signed 32-bit
// number; the first file holds a zero byte and bytes that are not valid UTF-8, so its length of 18
// is given outright; the second file is empty and must still come back as an entry.
RecordingHeader Header() {
    RecordingHeader header;
    header.build = "0.1.0";
    header.content = "0123456789abcdef";
    header.seed = 4000000000u;
    header.settings = {{"ads", "local"}, {"no-tutorial", "1"}};
    header.files = {{"data.dat", std::string("{\"a\":1}\n\0\xff\xfe binary", 18)},
                    {"prefs.json", ""}};
    return header;
}

// A complete recording with five events, one to a line, closed by the end mark.
std::string Text() {
    return FormatRecordingHeader(Header()) + "s 450 800\nt 0.0166666675\nd 10 20\nw 77\nq\n" +
           std::string(kRecordingEnd);
}

TEST(RecordingTest, TheHeaderAndEventsComeBack) {
    const Result<Recording> parsed = ParseRecording(Text());
    ASSERT_TRUE(parsed) << parsed.error;
    EXPECT_TRUE(parsed.value->complete);
    const RecordingHeader& header = parsed.value->header;
    EXPECT_EQ(header.build, "0.1.0");
    EXPECT_EQ(header.content, "0123456789abcdef");
    EXPECT_EQ(header.seed, 4000000000u);
    EXPECT_EQ(header.settings, Header().settings);
    EXPECT_EQ(header.files, Header().files);
    // Stops here on a wrong count, because the checks below index into the list. Counting from 0,
    // the "d" line is event 2 and the "w" line is event 3.
    ASSERT_EQ(parsed.value->events.size(), 5u);
    EXPECT_EQ(parsed.value->events[2].kind, Kind::PointerDown);
    EXPECT_EQ(parsed.value->events[3].clock, 77);
}

TEST(RecordingTest, AFileCutAnywhereReadsUpToItsLastWholeLine) {
    const std::string text = Text();
    const std::size_t events_start = FormatRecordingHeader(Header()).size();
    // Tries each length short of the full text. A cut inside the header is an error, since nothing
    // can be replayed without it; a cut right after it is a valid recording with no events.
    for (std::size_t size = 0; size < text.size(); ++size) {
        const Result<Recording> parsed = ParseRecording(text.substr(0, size));
        if (size < events_start) {
            EXPECT_FALSE(parsed) << size;
            continue;
        }
        ASSERT_TRUE(parsed) << size << ": " << parsed.error;
        // Even with all five events present, a file lacking its whole end mark is not complete.
        EXPECT_FALSE(parsed.value->complete) << size;
        const std::string kept = text.substr(events_start, size - events_start);
        // Only lines closed by a newline count. Cut to "s 450 800" and "t 0.01", the text has one
        // newline and so one event: the shortened tick would read as a number, but a wrong one.
        const std::size_t whole_lines =
            static_cast<std::size_t>(std::count(kept.begin(), kept.end(), '\n'));
        EXPECT_EQ(parsed.value->events.size(), whole_lines) << size;
    }
}

TEST(RecordingTest, AFaultNamesWhatIsWrong) {
    const std::string header = FormatRecordingHeader(Header());
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "not a Brindlemoor recording"},
        {"brindlemoor-recording 2\n{}\n", "not a Brindlemoor recording"},
        {"brindlemoor-recording 1\n{\"build\":\"1\"}\n", "needs a build"},
        {"brindlemoor-recording 1\n[1]\n", "not an object"},
        {"brindlemoor-recording 1\n{\"build\":\"1\",\"content\":\"c\",\"seed\":-1}\n",
         "needs a build"},
        {"brindlemoor-recording 1\n{\"build\":\"1\",\"content\":\"c\",\"seed\":1,"
         "\"files\":{\"../data.dat\":\"\"}}\n",
         "not a plain name"},
        {"brindlemoor-recording 1\n{\"build\":\"1\",\"content\":\"c\",\"seed\":1,"
         "\"files\":{\"data.dat\":\"@@@@\"}}\n",
         "not base64"},
        {header + "t 0.1\nd 1\n", "line 4: not an event"},
        {header + "end\nt 0.1\n", "lines after the end"},
    };
    for (const auto& c : cases) {
        const Result<Recording> parsed = ParseRecording(c.text);
        ASSERT_FALSE(parsed) << c.text;
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
}

TEST(RecordingTest, AnotherBuildOrContentIsNamed) {
    const RecordingHeader header = Header();
    // An empty answer means that the recording fits.
    EXPECT_EQ(RecordingMismatch(header, "0.1.0", "0123456789abcdef"), "");
    // The message names the build that made the recording, not the one now running.
    EXPECT_NE(RecordingMismatch(header, "0.2.0", "0123456789abcdef").find("build 0.1.0"),
              std::string::npos);
    EXPECT_NE(RecordingMismatch(header, "0.1.0", "ffff").find("other content"), std::string::npos);
}

TEST(Base64Test, BytesComeBackAndNonBase64IsRefused) {
    // Lengths 0, 1, 2, 3 and 5 cover each remainder by three, and so each amount of padding. The
    // last string has its length given because it starts with a zero byte.
    for (const std::string bytes : {std::string(), std::string("a"), std::string("ab"),
                                    std::string("abc"), std::string("\0\xff\x80 z", 5)})
        EXPECT_EQ(base64::Decode(base64::Encode(bytes)), bytes);
    EXPECT_EQ(base64::Encode("Man"), "TWFu");
    EXPECT_EQ(base64::Encode("Ma"), "TWE=");
    // In order: a group of three characters, padding inside a group, nothing but padding, padding
    // before the last group, a line break, and a character outside the alphabet.
    for (const char* text : {"TWF", "TW=u", "====", "TWE=TWFu", "TW\nu", "T*Fu"})
        EXPECT_FALSE(base64::Decode(text)) << text;
}

}  // namespace
}  // namespace engine
