// Composite formatting of the game's texts: "{0}", "{1:00}", "{0: 0.00}", "{0:0.0}" and friends.
// Culture-invariant: a dot for decimals, no group separators, the same text on every device.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace TextFormat {

// One value that fills a format item; holds a view of a text argument for the span of one call.
class Arg {
  public:
    Arg(int32_t value) : value_(int64_t{value}) {}
    Arg(int64_t value) : value_(value) {}
    Arg(float value) : value_(value) {}
    Arg(double value) : value_(value) {}
    Arg(std::string_view value) : value_(value) {}
    Arg(const char* value) : value_(std::string_view(value ? value : "")) {}
    Arg(const std::string& value) : value_(std::string_view(value)) {}

    // An empty format writes the default text of the value; a text ignores its format.
    void AppendTo(std::string& out, std::string_view format) const;

  private:
    std::variant<int64_t, float, double, std::string_view> value_;
};

// "{{" and "}}" write one brace. An item with a bad index or shape is written as it stands.
std::string FormatArgs(std::string_view pattern, std::span<const Arg> args);

template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    const std::array<Arg, sizeof...(Values)> args{Arg(values)...};
    return FormatArgs(pattern, args);
}

// The general number format: up to 7 significant digits for a float, 15 for a double, no
// trailing zeros, an exponent ("1E+07") once the digits no longer fit.
std::string General(float value);
std::string General(double value);

// A custom format of zero placeholders with an optional point and literal text around them:
// "00" pads to two digits, "0.00" keeps two decimals, " 0.00" adds a space in front.
// Anything else falls back to the default text of the value.
std::string Custom(double value, std::string_view format);
std::string Custom(int64_t value, std::string_view format);
inline std::string Custom(int32_t value, std::string_view format) {
    return Custom(int64_t{value}, format);
}

// A whole number with a comma between groups of three digits, as amounts are shown on
// buttons: "5,000", "-1,200".
std::string Grouped(int64_t value);

// A number as a bar or a counter fits it: whole up to 9999, then three significant digits and
// the letter of its power of a thousand ("12.3K", "1.50M", then B and T).
std::string Compact(double value);

}  // namespace TextFormat
