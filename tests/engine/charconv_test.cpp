// Numbers to text and back as the standard library writes them, so that dumps and saves made
// by a build whose library lacks the floating-point overloads match the others byte for byte.
#include "engine/compat/charconv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Pins the exact text engine::compat writes for floating-point values and how it reads text back.
// Shortest and Formatted wrap the two writing forms, check for success and cut the string at the
// returned pointer, since to_chars adds no terminator. The reading tests check three things
// together: the error code, the position where reading stopped and whether the target was written.
// On failure the target must keep its old value.
template <class T>
std::string Shortest(T value) {
    char buffer[64];
    const auto result = engine::compat::to_chars(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(result.ec, std::errc{});
    return std::string(buffer, result.ptr);
}

// The buffer is large because fixed notation spells out each digit: 1e300 with one decimal takes
// 303 characters.
std::string Formatted(double value, engine::compat::chars_format format, int precision) {
    char buffer[400];
    const auto result =
        engine::compat::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    EXPECT_EQ(result.ec, std::errc{});
    return std::string(buffer, result.ptr);
}

TEST(Charconv, ShortestFloatText) {
    // The shorter of fixed and scientific notation wins, and a tie goes to fixed. 100000 takes six
    // characters against five for "1e+05", whereas "0.001" and "1e-03" both take five, so the
    // fixed form stays.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1.0f, "1"},
        {0.1f, "0.1"},
        {-2.5f, "-2.5"},
        {100.0f, "100"},
        {100000.0f, "1e+05"},
        {123456.0f, "123456"},
        {1.5e10f, "1.5e+10"},
        {0.001f, "0.001"},
        {0.0001f, "1e-04"},
        {3.14159274f, "3.1415927"},
        {1e-45f, "1e-45"},
        {16777216.0f, "16777216"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::infinity(), "inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(Shortest(c.value), c.text) << c.text;
}

TEST(Charconv, ShortestDoubleText) {
    EXPECT_EQ(Shortest(0.1), "0.1");
    EXPECT_EQ(Shortest(1.0 / 3), "0.3333333333333333");
    EXPECT_EQ(Shortest(2e22), "2e+22");
    EXPECT_EQ(Shortest(-1234.5), "-1234.5");
}

TEST(Charconv, PrecisionFormats) {
    using engine::compat::chars_format;
    EXPECT_EQ(Formatted(1234.5678, chars_format::general, 7), "1234.568");
    // General notation turns scientific once the exponent, here 20, reaches the precision of 15,
    // and it drops trailing zeros.
    EXPECT_EQ(Formatted(1e20, chars_format::general, 15), "1e+20");
    // 0.5 is exact in binary, so this is a true tie and rounds to the even digit 0.
    EXPECT_EQ(Formatted(0.5, chars_format::fixed, 0), "0");
    // Not a tie: the nearest double to 2.345 lies slightly above it and rounds up.
    EXPECT_EQ(Formatted(2.345, chars_format::fixed, 2), "2.35");
    // 301 digits, the point and one decimal.
    EXPECT_EQ(Formatted(1e300, chars_format::fixed, 1).size(), 303u);
}

TEST(Charconv, EveryShortestFloatReadsBack) {
    // A spread over the whole range, by bit pattern.
    for (uint32_t bits = 0x00000001u; bits < 0x7f800000u; bits += 0x00f0f0f1u) {
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        const std::string text = Shortest(value);
        // No tested value is negative, so an unwritten result cannot pass for a correct one.
        float back = -1;
        const auto result =
            engine::compat::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(result.ec, std::errc{}) << text;
        EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
        EXPECT_EQ(back, value) << text;
    }
}

TEST(Charconv, ReadingStopsAtTheNumberAndRefusesWhatIsNotOne) {
    // The longest valid prefix is taken: "3e" yields 3 with the bare exponent left unread, and
    // "0x10" yields 0 and stops at the x. A leading plus or space is refused, not skipped.
    const struct {
        const char* text;
        bool ok;
        size_t used;
        double value;
    } cases[] = {
        {"1.5", true, 3, 1.5},  {"-2e3x", true, 4, -2000},  {"7.", true, 2, 7},
        {".25", true, 3, 0.25}, {"3e", true, 1, 3},         {"+1", false, 0, 0},
        {" 1", false, 0, 0},    {"", false, 0, 0},          {".", false, 0, 0},
        {"0x10", true, 1, 0},   {"inf", true, 3, INFINITY}, {"-", false, 0, 0},
    };
    for (const auto& c : cases) {
        const std::string text = c.text;
        // A marker that none of the texts yields, which shows whether a refused text touched the
        // target.
        double value = 42;
        const auto result =
            engine::compat::from_chars(text.data(), text.data() + text.size(), value);
        EXPECT_EQ(result.ec == std::errc{}, c.ok) << c.text;
        if (!c.ok) {
            EXPECT_EQ(value, 42) << c.text;
            continue;
        }
        EXPECT_EQ(static_cast<size_t>(result.ptr - text.data()), c.used) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(Charconv, OutOfRangeLeavesTheValue) {
    // Well-formed and within a double's range but above the float maximum, so the error concerns
    // range, not syntax.
    const std::string text = "1e99";
    float value = 3;
    const auto result = engine::compat::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ec, std::errc::result_out_of_range);
    EXPECT_EQ(value, 3);
}

}  // namespace
