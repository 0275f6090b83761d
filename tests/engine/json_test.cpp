// JSON records: strict reading by name, one-line writing in declaration order,
// floats that read back exactly, and the guards on hostile texts.
#include "engine/json/record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/compat/bit.h"

namespace {

using engine::json::Parse;
using engine::json::ParseArray;
using engine::json::ValidateText;
using engine::json::Write;
using engine::json::WriteArray;

// Round-trips records through JSON text and pins the exact output and error messages. Each record
// lists its members in a Fields template, and the same listing serves Parse, which looks members
// up by name, and Write, which emits them in the order listed. Parse results convert to bool and
// carry either a value or an error with the path to the bad field. ValidateText guards size,
// nesting and encoding, and Parse refuses the same texts with the same messages. Defaulted
// comparisons let whole records be compared after a round trip.
struct Ability {
    int id = 0;
    float value = 0;
    // The visitor receives a name and a mutable reference, so one function can both fill and read
    // the members. Renaming a string here changes the stored format.
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("value", value);
    }
    bool operator==(const Ability&) const = default;
};

// Written as the underlying integer, so kEpic appears as 7. The gaps show that the value travels,
// not the position in the list.
enum class Rarity { kCommon = 0, kRare = 2, kEpic = 7 };

// Has members of many kinds. Level, name and damage have non-zero defaults, so a field left alone
// by the reader can be told from one that was cleared.
struct Weapon {
    int level = 1;
    std::string name = "stick";
    float damage = 2.5f;
    std::vector<Ability> abilities;
    bool flag = false;
    int64_t gold = 0;
    double weight = 0;
    Rarity rarity = Rarity::kCommon;
    std::optional<int> slot;
    std::vector<std::string> tags;
    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("name", name);
        v("damage", damage);
        v("abilities", abilities);
        v("flag", flag);
        v("gold", gold);
        v("weight", weight);
        v("rarity", rarity);
        v("slot", slot);
        v("tags", tags);
    }
    bool operator==(const Weapon&) const = default;
};

// Holds one field of a chosen type, so a number can be tested at that type's own limits.
template <class T>
struct Box {
    T x{};
    template <class V>
    void Fields(V& v) {
        v("x", x);
    }
};

TEST(JsonRecord, MissingFieldsKeepDefaultsAndUnknownMembersAreIgnored) {
    // The members come out of declaration order, and the unknown one holds nested values that must
    // be skipped whole.
    const auto parsed = Parse<Weapon>(R"({"name":"axe","extra":{"deep":[1,2]},"level":4})");
    ASSERT_TRUE(parsed) << parsed.error;
    Weapon expected;
    expected.name = "axe";
    expected.level = 4;
    EXPECT_EQ(*parsed.value, expected);
}

TEST(JsonRecord, WritesOneLineInDeclarationOrderAndReadsItBack) {
    Weapon weapon;
    weapon.level = 12;
    weapon.name = "Grim \"Edge\"\n";
    weapon.damage = 0.1f;
    weapon.abilities = {{3, 1.5f}, {9, -0.25f}};
    weapon.flag = true;
    weapon.gold = 9007199254740993;  // not representable as a double
    weapon.weight = 0.1;
    weapon.rarity = Rarity::kEpic;
    weapon.slot = 2;
    weapon.tags = {"two-handed", "é"};

    const std::string text = Write(weapon);
    // The float 0.1f appears as 0.1, not as the longer digits it would show when widened to a
    // double. Quotes and newlines are escaped, while the accented letter stays as plain UTF-8.
    EXPECT_EQ(text, R"({"level":12,"name":"Grim \"Edge\"\n","damage":0.1,)"
                    R"("abilities":[{"id":3,"value":1.5},{"id":9,"value":-0.25}],"flag":true,)"
                    R"("gold":9007199254740993,"weight":0.1,"rarity":7,"slot":2,)"
                    R"("tags":["two-handed","é"]})");
    const auto back = Parse<Weapon>(text);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(*back.value, weapon);
}

TEST(JsonRecord, EmptyOptionalIsWrittenAsNullAndNullOrAbsenceReadsEmpty) {
    Weapon weapon;
    // The member is written even when empty, so the output has the same members whatever the
    // values.
    EXPECT_NE(Write(weapon).find(R"("slot":null)"), std::string::npos);
    for (const char* text : {R"({"slot":null})", "{}"}) {
        const auto parsed = Parse<Weapon>(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_FALSE(parsed.value->slot.has_value()) << text;
    }
}

TEST(JsonRecord, WrongTypesFailNamingTheField) {
    // Numbers are checked before they are narrowed: 4294967296 is 2^32 and would wrap to 0 in a
    // 32-bit int, and 2147483648 is one past its maximum. 1e39 fits a double but exceeds the float
    // maximum of about 3.4e38. Paths use zero-based indices and dots, so the third ability's value
    // is 'abilities[2].value'.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"level":"3"})", "field 'level': expected an integer"},
        {R"({"level":3.9})", "field 'level': expected an integer"},
        {R"({"level":4294967296})", "field 'level': integer out of range"},
        {R"({"level":2147483648})", "field 'level': integer out of range"},
        {R"({"level":-2147483649})", "field 'level': integer out of range"},
        {R"({"level":1e10})", "field 'level': integer out of range"},
        {R"({"gold":9223372036854775808})", "field 'gold': integer out of range"},
        {R"({"gold":9.3e18})", "field 'gold': integer out of range"},
        {R"({"damage":"x"})", "field 'damage': expected a number"},
        {R"({"damage":true})", "field 'damage': expected a number"},
        {R"({"damage":1e39})", "field 'damage': number out of range for a float"},
        {R"({"flag":1})", "field 'flag': expected true or false"},
        {R"({"name":5})", "field 'name': expected a string"},
        {R"({"name":null})", "field 'name': expected a string"},
        {R"({"abilities":{}})", "field 'abilities': expected an array"},
        {R"({"abilities":[{},{},{"value":"x"}]})", "field 'abilities[2].value': expected a number"},
        {R"({"abilities":[{},7]})", "field 'abilities[1]': expected an object"},
        {R"({"tags":["a",1]})", "field 'tags[1]': expected a string"},
        {R"({"slot":1.5})", "field 'slot': expected an integer"},
        {R"({"rarity":"rare"})", "field 'rarity': expected an integer"},
        {"[]", "expected an object"},
    };
    for (const auto& c : cases) {
        const auto parsed = Parse<Weapon>(c.text);
        EXPECT_FALSE(parsed) << c.text;
        EXPECT_EQ(parsed.error, c.error) << c.text;
    }
}

TEST(JsonRecord, IntegersAcceptExactlyIntegralValuesAtTheLimits) {
    // What counts is the value, not the spelling: 3.0 and -2.147483648e9 are whole numbers and are
    // accepted, the latter being the lowest 32-bit int.
    const struct {
        const char* text;
        int64_t expected;
    } intCases[] = {{"3.0", 3},
                    {"-0", 0},
                    {"2147483647", 2147483647},
                    {"-2147483648", -2147483648LL},
                    {"-2.147483648e9", -2147483648LL}};
    for (const auto& c : intCases) {
        const auto parsed = Parse<Box<int>>(std::string(R"({"x":)") + c.text + "}");
        ASSERT_TRUE(parsed) << c.text << ": " << parsed.error;
        EXPECT_EQ(parsed.value->x, c.expected) << c.text;
    }
    // 2^63 - 1 has no exact double and would round up to 2^63, so these digits must reach the
    // field as an integer.
    const auto top = Parse<Box<int64_t>>(R"({"x":9223372036854775807})");
    ASSERT_TRUE(top);
    EXPECT_EQ(top.value->x, std::numeric_limits<int64_t>::max());
    const auto bottom = Parse<Box<int64_t>>(R"({"x":-9223372036854775808})");
    ASSERT_TRUE(bottom);
    EXPECT_EQ(bottom.value->x, std::numeric_limits<int64_t>::min());
    // The limits follow the field's type: unsigned fields refuse negatives, and 256 is one more
    // than eight bits can hold.
    EXPECT_FALSE(Parse<Box<uint32_t>>(R"({"x":-1})"));
    EXPECT_FALSE(Parse<Box<uint8_t>>(R"({"x":256})"));
}

TEST(JsonRecord, FloatsAreWrittenShortAndReadBackIdentical) {
    // The text has the fewest digits that identify the float. Whole values keep a ".0", as in 1.0,
    // unlike the plain "1" of the shortest to_chars form.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},           {1.0f, "1.0"},
        {1e-7f, "1e-07"},        {3.4e38f, "3.4e+38"},
        {123456.7f, "123456.7"}, {-2.5f, "-2.5"},
        {1e-45f, "1e-45"},       {std::numeric_limits<float>::max(), "3.4028235e+38"},
    };
    for (const auto& c : cases) {
        const std::string text = Write(Box<float>{c.value});
        EXPECT_EQ(text, std::string(R"({"x":)") + c.text + "}");
        const auto back = Parse<Box<float>>(text);
        ASSERT_TRUE(back) << text << ": " << back.error;
        // Compares bit patterns, which is stricter than ==, since that treats 0 and -0 as equal.
        EXPECT_EQ(engine::compat::bit_cast<uint32_t>(back.value->x),
                  engine::compat::bit_cast<uint32_t>(c.value))
            << text;
    }
}

TEST(JsonRecord, FloatThatDoubleRoundingWouldMoveStillReadsBackIdentical) {
    // 7.038531e-26 read through a double lands one step away from this float.
    const float value = engine::compat::bit_cast<float>(uint32_t{0x15ae43fd});
    const auto back = Parse<Box<float>>(Write(Box<float>{value}));
    ASSERT_TRUE(back);
    EXPECT_EQ(engine::compat::bit_cast<uint32_t>(back.value->x), 0x15ae43fdu);
}

// Values JSON cannot hold as they are: no NaN or infinity, and a string cut inside a character.
struct Odd {
    float nan = std::numeric_limits<float>::quiet_NaN();
    double inf = std::numeric_limits<double>::infinity();
    // 0xC3 opens a two-byte UTF-8 character whose second byte is absent.
    std::string name = "ab\xC3";
    template <class V>
    void Fields(V& v) {
        v("nan", nan);
        v("inf", inf);
        v("name", name);
    }
};

TEST(JsonRecord, WhatTheWriterWritesAlwaysReadsBack) {
    const std::string text = Write(Odd{});
    // NaN and infinity both become null, and the cut character becomes U+FFFD, the bytes EF BF BD,
    // so the text stays valid JSON.
    EXPECT_EQ(text, "{\"nan\":null,\"inf\":null,\"name\":\"ab\xEF\xBF\xBD\"}");
    const auto back = Parse<Odd>(text);
    ASSERT_TRUE(back) << back.error;
    EXPECT_TRUE(std::isnan(back.value->nan));
    // Infinity does not survive the trip: null in a floating-point field reads back as NaN.
    EXPECT_TRUE(std::isnan(back.value->inf));
}

TEST(JsonRecord, BrokenTextsFailWithoutThrowing) {
    // In order: no text, an unclosed object, text after the end, single quotes, a leading zero, a
    // number beyond a double's range and a literal cut short.
    for (const char* text : {"", "{", R"({"level":1}x)", "{'level':1}", R"({"level":01})",
                             R"({"damage":1e400})", "nul"}) {
        const auto parsed = Parse<Weapon>(text);
        EXPECT_FALSE(parsed) << text;
        EXPECT_FALSE(parsed.error.empty()) << text;
        // The JSON library's own message prefix must not reach the caller.
        EXPECT_EQ(parsed.error.find("[json.exception"), std::string::npos) << parsed.error;
    }
}

TEST(JsonRecord, ArraysOfRecordsRoundTripAndErrorsNameTheElement) {
    const std::vector<Ability> table = {{1, 0.5f}, {2, 3.0f}};
    const std::string text = WriteArray(table);
    EXPECT_EQ(text, R"([{"id":1,"value":0.5},{"id":2,"value":3.0}])");
    const auto back = ParseArray<Ability>(text);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(*back.value, table);

    // Empty objects are valid records full of defaults, so the first failure is at index 3, and
    // the field's message follows the element's prefix.
    const auto bad = ParseArray<Weapon>(R"([{},{},{},{"damage":"high"}])");
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.error, "element 3: field 'damage': expected a number");
    EXPECT_EQ(ParseArray<Weapon>("{}").error, "expected an array");
    EXPECT_EQ(ParseArray<Weapon>("[{},1]").error, "element 1: expected an object");
}

struct Containers {
    std::vector<std::vector<int>> grid;
    // std::vector<bool> packs its elements and cannot hand out a bool&, so the reader cannot fill
    // it through references like the other vectors.
    std::vector<bool> mask;
    std::optional<Ability> bonus;
    // Here null stands for an empty element and keeps its place, so later marks do not shift.
    std::vector<std::optional<float>> marks;
    std::vector<Rarity> drops;
    template <class V>
    void Fields(V& v) {
        v("grid", grid);
        v("mask", mask);
        v("bonus", bonus);
        v("marks", marks);
        v("drops", drops);
    }
    bool operator==(const Containers&) const = default;
};

TEST(JsonRecord, ContainersNestAndRoundTrip) {
    // Includes an empty row and an empty mark, two values that a round trip could easily drop.
    const Containers value{{{1, 2}, {}, {3}},
                           {true, false},
                           Ability{4, 0.5f},
                           {0.25f, std::nullopt},
                           {Rarity::kRare, Rarity::kCommon}};
    const std::string text = Write(value);
    EXPECT_EQ(text, R"({"grid":[[1,2],[],[3]],"mask":[true,false],"bonus":{"id":4,"value":0.5},)"
                    R"("marks":[0.25,null],"drops":[2,0]})");
    const auto back = Parse<Containers>(text);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(*back.value, value);
    // One index is added for each level of array: the second row's second element is [1][1].
    EXPECT_EQ(Parse<Containers>(R"({"grid":[[1],[2,"x"]]})").error,
              "field 'grid[1][1]': expected an integer");
}

// Opens and closes the given number of arrays, so the text's nesting equals depth.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonGuards, NestingIsLimitedTo64Levels) {
    // The limit is inclusive: 64 levels pass and 65 do not.
    EXPECT_EQ(ValidateText(Nested(64)), std::nullopt);
    EXPECT_EQ(ValidateText(Nested(65)), "nesting deeper than 64 levels");
    // Brackets inside strings, escaped quotes included, are text, not nesting.
    const std::string quoted = "[\"\\\"" + std::string(100, '[') + "\"]";
    EXPECT_EQ(ValidateText(quoted), std::nullopt);
    // A record reached through the guard refuses it the same way.
    const auto deep = Parse<Weapon>(R"({"x":)" + Nested(64) + "}");
    EXPECT_FALSE(deep);
    EXPECT_EQ(deep.error, "nesting deeper than 64 levels");
    // The record's own braces are a level too: 1 + 63 = 64 passes, whereas the 1 + 64 above did
    // not.
    EXPECT_TRUE(Parse<Weapon>(R"({"x":)" + Nested(63) + "}"));
}

TEST(JsonGuards, TextsOver4MiBAreRefused) {
    // The size includes the two quotes, so the text is exactly that many bytes; it must be at
    // least 2, or the unsigned subtraction wraps.
    const auto document = [](std::size_t size) { return "\"" + std::string(size - 2, 'a') + "\""; };
    EXPECT_EQ(ValidateText(document(4 * 1024 * 1024)), std::nullopt);
    // A single byte over the limit is enough to be refused.
    EXPECT_EQ(ValidateText(document(4 * 1024 * 1024 + 1)), "text is larger than 4 MiB");
}

TEST(JsonGuards, InvalidUtf8IsRefused) {
    // Covers a stray continuation byte, an overlong form, characters cut after one and two bytes,
    // a surrogate, a code point above U+10FFFF and two bytes that can never start a character.
    for (const char* bytes : {"\x80", "\xC0\x80", "\xC3", "\xE2\x82", "\xED\xA0\x80",
                              "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xFF"}) {
        const std::string text = std::string(R"({"name":"ok)") + bytes + "\"}";
        const auto parsed = Parse<Weapon>(text);
        EXPECT_FALSE(parsed);
        // The opening text {"name":"ok takes 11 bytes, so the bad sequence starts at offset 11.
        // For a cut character the offset is that of its first byte, not of the place where the
        // rest is lacking.
        EXPECT_EQ(parsed.error, "invalid UTF-8 at byte 11") << text;
    }
    // Valid characters of two, three and four bytes, which must come through unchanged.
    const auto fine = Parse<Weapon>("{\"name\":\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x97\xA1\"}");
    ASSERT_TRUE(fine) << fine.error;
    EXPECT_EQ(fine.value->name, "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x97\xA1");
}

}  // namespace
