// Tests of rich text parsing and of the hex colours it reads.
// Every malformed piece of markup must come out as visible text.
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {

// Markup goes in and a list of coloured runs is compared as a whole, so text, colour and the flag
// for an explicit colour must all match. GoogleTest finds this printer by argument lookup, which
// is why it stands in the namespace of TextRun and outside the unnamed one; a failed comparison
// then shows readable runs. Hex parsing and the conversion to bytes are tested apart, since the
// expected runs rely on them.
void PrintTo(const TextRun& run, std::ostream* out) {
    const Color32 c = run.color.ToBytes();
    *out << "{\"" << run.text << "\" " << (run.has_color ? "colour " : "base ") << int(c.r) << ","
         << int(c.g) << "," << int(c.b) << "," << int(c.a) << "}";
}

namespace {

// Differs from the tag colours below, so a run that takes the wrong one of them shows up.
const Color kBase = Color::FromBytes({10, 20, 30, 255});
const Color kRed = Color::FromBytes({255, 0, 0, 255});
const Color kGreen = Color::FromBytes({0, 255, 0, 255});

TextRun Plain(std::string text) {
    return {std::move(text), kBase, false};
}
TextRun Colored(std::string text, Color color) {
    return {std::move(text), color, true};
}

struct RichTextCase {
    std::string markup;
    std::vector<TextRun> runs;
};

TEST(RichText, ParsesMarkupIntoRuns) {
    // A closing tag goes back to the colour outside it: after b the text c is red again, not base.
    // Neighbouring runs of the same colour join, so a and b come out as one "ab". Eight digits
    // carry alpha, where 80 in hex is 128.
    const std::vector<RichTextCase> cases = {
        {"", {}},
        {"Block", {Plain("Block")}},
        {"Lv.<color=#FF0000>7</color>!", {Plain("Lv."), Colored("7", kRed), Plain("!")}},
        {"<color=#ff0000>a<color=#00FF00>b</color>c</color>d",
         {Colored("a", kRed), Colored("b", kGreen), Colored("c", kRed), Plain("d")}},
        {"x<color=#FF0000>runs to the end", {Plain("x"), Colored("runs to the end", kRed)}},
        {"<color=#FF000080>half</color>", {Colored("half", Color::FromBytes({255, 0, 0, 128}))}},
        {"<color=#FF0000>a</color><color=#FF0000>b</color>", {Colored("ab", kRed)}},
        {"a\nb<color=#FF0000>\n</color>", {Plain("a\nb"), Colored("\n", kRed)}},
        // Malformed or unknown tags, and closers with nothing open, stay visible.
        {"a</color>b", {Plain("a</color>b")}},
        {"<color=#GG0000>a</color>", {Plain("<color=#GG0000>a</color>")}},
        {"<color=#F00>a", {Plain("<color=#F00>a")}},
        {"<color=red>a", {Plain("<color=red>a")}},
        {"<color=#FF0000", {Plain("<color=#FF0000")}},
        {"<b>bold</b> <", {Plain("<b>bold</b> <")}},
        {"<color=#FF0000>a</color></color>", {Colored("a", kRed), Plain("</color>")}},
    };
    for (const RichTextCase& c : cases) {
        EXPECT_EQ(ParseRichText(c.markup, kBase), c.runs) << c.markup;
    }
}

TEST(RichText, StripKeepsWhatIsShown) {
    EXPECT_EQ(StripRichText("<color=#FF001F>Critical!</color>\n12"), "Critical!\n12");
    // Stripping follows the same rule as parsing: markup that would be shown as text stays in.
    EXPECT_EQ(StripRichText("a</color><color=#zz>b"), "a</color><color=#zz>b");
}

TEST(Color, ReadsHex) {
    struct HexCase {
        std::string hex;
        bool ok;
        Color32 bytes;
    };
    const std::vector<HexCase> cases = {
        {"#FF001F", true, {255, 0, 31, 255}},
        {"#ff001f", true, {255, 0, 31, 255}},
        {"#12345678", true, {0x12, 0x34, 0x56, 0x78}},
        {"", false, {}},
        {"FF001F", false, {}},
        {"#FF00", false, {}},
        {"#FF001F0", false, {}},
        {"#FF001G", false, {}},
        {"#FF 01F", false, {}},
    };
    for (const HexCase& c : cases) {
        // Starts as the opposite of the expected result, so the check fails if FromHex leaves the
        // flag untouched.
        bool ok = !c.ok;
        const Color color = Color::FromHex(c.hex, &ok);
        EXPECT_EQ(ok, c.ok) << c.hex;
        // A refused string must also give the bytes of an empty Color32, not a half-read colour.
        EXPECT_EQ(color.ToBytes(), c.bytes) << c.hex;
    }
}

TEST(Color, ToBytesClampsAndRounds) {
    // -1 and 2 are clamped to 0 and 255, 0.5 * 255 = 127.5 rounds up to 128, and NaN becomes 0.
    EXPECT_EQ((Color{-1, 2, 0.5f, NAN}.ToBytes()), (Color32{0, 255, 128, 0}));
}

}  // namespace
}  // namespace engine
