// Composite formatting of game texts: default number texts, custom patterns, bad items.
#include "game/core/texts/text_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace {

using TextFormat::Format;

// Holds the exact output of Format, Grouped and Compact, which put numbers into game texts. Most
// tests build a list of rows, each a finished text beside the expected one, and hand it to
// ExpectAll. The formatting has therefore already run by the time the comparison starts. The rows
// for plain numbers, custom patterns and broken items each fix a rounding or fallback rule that
// the game's texts depend on.
struct Case {
    std::string got;
    std::string want;
};

void ExpectAll(const std::vector<Case>& cases) {
    for (size_t i = 0; i < cases.size(); ++i) {
        // A row carries no name, so a failure reports its position in the list, counted from 0.
        // EXPECT rather than ASSERT lets the later rows run too.
        SCOPED_TRACE("case " + std::to_string(i));
        EXPECT_EQ(cases[i].got, cases[i].want);
    }
}

TEST(TextFormat, FloatsUseSevenSignificantDigitsWithoutTrailingZeros) {
    const float inf = std::numeric_limits<float>::infinity();
    // Plain digits are used while seven of them can hold the whole part: 1234567 stays as it is,
    // 12345678 turns to exponent form. On the small side 0.0001 is still plain and 0.00001 is not.
    // Negative zero loses its sign.
    ExpectAll({
        {Format("{0}", 2.0f), "2"},
        {Format("{0}", 1.5f), "1.5"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}%", 0.15f * 100), "15%"},
        {Format("{0}%", 0.125f * 100), "12.5%"},
        {Format("{0}", 1.0f / 3), "0.3333333"},
        {Format("{0}", 1234567.0f), "1234567"},
        {Format("{0}", 1234567.5f), "1234568"},  // a half goes to the even neighbour
        {Format("{0}", 1234568.5f), "1234568"},
        {Format("{0}", 12345678.0f), "1.234568E+07"},
        {Format("{0}", 1e7f), "1E+07"},
        {Format("{0}", 0.0001f), "0.0001"},
        {Format("{0}", 0.00001f), "1E-05"},
        {Format("{0}", -2.25f), "-2.25"},
        {Format("{0}", -0.0f), "0"},
        {Format("{0}", std::nanf("")), "NaN"},
        {Format("{0}", inf), "Infinity"},
        {Format("{0}", -inf), "-Infinity"},
        {Format("{0}", 1.0 / 3), "0.333333333333333"},  // a double keeps 15 digits
    });
}

TEST(TextFormat, IntegersAndTextsFillInPlainForm) {
    // The lowest int64_t is written as a subtraction because its digits without the sign do not
    // fit the type. Arguments may be used in any order and more than once.
    ExpectAll({
        {Format("{0}", 5), "5"},
        {Format("{0}", -12), "-12"},
        {Format("{0}", int64_t{-9223372036854775807 - 1}), "-9223372036854775808"},
        {Format("{0} Coins", 1500), "1500 Coins"},
        {Format("{0}/{1}", 3, 4), "3/4"},
        {Format("{1}-{0}-{1}", "a", "b"), "b-a-b"},
        {Format("{0}", std::string("text")), "text"},
    });
}

TEST(TextFormat, CustomPatternsPadAndRoundHalvesToEven) {
    // Zeros before the point are a minimum width: 7 becomes 07, 123 is not cut, and the sign of -5
    // is not counted. A space inside the pattern is copied out. Halves that binary holds exactly
    // go to the even digit: 0.125 gives 0.12, 0.375 gives 0.38 and 12.25 gives 12.2.
    ExpectAll({
        {Format("{0}{1:00}", "icon_", 7), "icon_07"},
        {Format("{0}{1:00}", "icon_", 123), "icon_123"},
        {Format("{0:00}", -5), "-05"},
        {Format("+{0: 0.00}", 5.0f), "+ 5.00"},
        {Format("+{0: 0.00}", 0.125f), "+ 0.12"},
        {Format("+{0: 0.00}", 0.375f), "+ 0.38"},
        {Format("{0:0} - {1:0}", 2.5f, 3.5f), "2 - 4"},
        {Format("{0:0.0} / {1:0.0}", 10.0f, 12.25f), "10.0 / 12.2"},
        {Format("{0:0.0}", -0.04f), "0.0"},  // rounds to nothing: no sign
        {Format("{0:0.0}", 5), "5.0"},
        {Format("{0:0.00}", 1.005), "1.00"},  // 1.005 is stored a little below the half
        {Format("{0:.00}", 0.5), ".50"},
        {Format("{0:0.00}", 1e20), "100000000000000000000.00"},
    });
}

TEST(TextFormat, BadItemsStayAsWrittenAndBracesEscape) {
    // An item whose index has no argument, is no number or is too large for an integer comes out
    // as it was written, and so does one that is never closed. Doubled braces give a single one.
    ExpectAll({
        {Format("{{0}} {0}", 1), "{0} 1"},
        {Format("a}}b", 1), "a}b"},
        {Format("{1}", 1), "{1}"},
        {Format("{x} {0}", 1), "{x} 1"},
        {Format("{-1}", 1), "{-1}"},
        {Format("{}", 1), "{}"},
        {Format("tail {0", 1), "tail {0"},
        {Format("lone } brace"), "lone } brace"},
        {Format("{99999999999999999999999}", 1), "{99999999999999999999999}"},
        {Format("{0:N0}", 1234), "1234"},  // unknown patterns give the plain text
    });
}

}  // namespace

TEST(TextFormat, GroupedPutsACommaBetweenThousands) {
    // The minus sign takes no part in the grouping, as -1200 shows. The lowest int64_t has no
    // positive counterpart in its own type, so dropping the sign by negating it would overflow.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},          {999, "999"},
        {1000, "1,000"},   {5000, "5,000"},
        {15000, "15,000"}, {123456, "123,456"},
        {-1200, "-1,200"}, {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(TextFormat::Grouped(value), text) << value;
}

namespace {

TEST(TextFormat, CompactKeepsThreeSignificantDigitsWithAThousandsLetterFromTenThousandOn) {
    // The letter is settled after rounding. 99960 is 99.96 thousand, which rounds to 100.0 and so
    // drops its decimal; 999999 rounds to 1000K and moves on to 1.00M. T is the last letter, so
    // 3e18 is written as 3000000T. Negative values follow the same steps by their size.
    ExpectAll({
        {TextFormat::Compact(0), "0"},
        {TextFormat::Compact(62), "62"},
        {TextFormat::Compact(9999), "9999"},
        {TextFormat::Compact(10000), "10.0K"},
        {TextFormat::Compact(12345), "12.3K"},
        {TextFormat::Compact(99960), "100K"},  // rounds up into the next digit count
        {TextFormat::Compact(123456), "123K"},
        {TextFormat::Compact(999999), "1.00M"},  // rounds up into the next letter
        {TextFormat::Compact(1500000), "1.50M"},
        {TextFormat::Compact(2.5e9), "2.50B"},
        {TextFormat::Compact(7.2e12), "7.20T"},
        {TextFormat::Compact(3e18), "3000000T"},  // past the last letter the digits grow
        {TextFormat::Compact(-5), "-5"},
        {TextFormat::Compact(-12345), "-12.3K"},
    });
}

}  // namespace
