// Composite formatting of the game's texts, culture-invariant.
#include "game/core/texts/text_format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>

#include "engine/compat/charconv.h"

namespace TextFormat {
namespace {

// "<prefix><zeros>[.<zeros>]<suffix>", the only custom shape the game's texts use.
struct NumberPattern {
    // Both views point into the caller's format string, so a pattern must not outlive the text it
    // was parsed from.
    std::string_view prefix;
    std::string_view suffix;
    int integer_digits = 0;
    int decimals = 0;
};

// A letter with up to two digits ("N0", "F2") names a standard format, none of which the game uses.
bool IsStandardFormat(std::string_view format) {
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto is_letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return !format.empty() && format.size() <= 3 && is_letter(format[0]) &&
           std::all_of(format.begin() + 1, format.end(), is_digit);
}

// Splits a format at its first '0' or '.' and its last '0'. "+00.0%" gives prefix "+", two integer
// digits, one decimal and suffix "%". No value means the caller falls back to the default
// notation.
std::optional<NumberPattern> ParsePattern(std::string_view format) {
    // Tested first because "N0" would otherwise parse as the prefix "N" and one digit. The same
    // test catches "x0", while "x0.0" is too long for it and counts as a pattern.
    if (IsStandardFormat(format)) return std::nullopt;
    const size_t first = format.find_first_of("0.");
    const size_t last = format.find_last_of('0');
    if (first == std::string_view::npos || last == std::string_view::npos || last < first) {
        return std::nullopt;
    }
    NumberPattern pattern;
    pattern.prefix = format.substr(0, first);
    pattern.suffix = format.substr(last + 1);
    bool after_point = false;
    // Between the outer zeros only zeros and a single point may stand, so "0,000" or "0.0.0" is
    // refused as a whole.
    for (const char c : format.substr(first, last - first + 1)) {
        if (c == '.' && !after_point) {
            after_point = true;
        } else if (c == '0') {
            ++(after_point ? pattern.decimals : pattern.integer_digits);
        } else {
            return std::nullopt;
        }
    }
    return pattern;
}

// Returns true once it has written something, which tells the caller that no digits are to follow.
bool AppendNonFinite(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
    } else if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
    } else {
        return false;
    }
    return true;
}

// digits: the unsigned number with its point, as produced by a fixed-point writer.
void AppendPatterned(std::string& out, bool negative, std::string_view digits,
                     const NumberPattern& pattern) {
    // Digits from the integer overload have no point. The whole part is then the entire text and
    // the fraction stays empty.
    const size_t point = digits.find('.');
    std::string_view whole = digits.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
    // A value that rounds to nothing carries no sign.
    const bool is_zero = whole.find_first_not_of('0') == std::string_view::npos &&
                         fraction.find_first_not_of('0') == std::string_view::npos;
    // The sign goes before the prefix: -5 with "$0" reads "-$5".
    if (negative && !is_zero) out += '-';
    out += pattern.prefix;
    // A pattern without integer zeros drops a lone leading zero, so 0.5 with ".0" reads ".5".
    if (pattern.integer_digits == 0 && whole == "0") whole = {};
    for (int i = static_cast<int>(whole.size()); i < pattern.integer_digits; ++i) out += '0';
    out += whole;
    if (pattern.decimals > 0) {
        out += '.';
        out += fraction;
        // Fills the decimals an integer does not bring along: 5 with "0.00" reads "5.00".
        for (int i = static_cast<int>(fraction.size()); i < pattern.decimals; ++i) out += '0';
    }
    out += pattern.suffix;
}

void AppendGeneral(std::string& out, double value, int significant_digits) {
    if (AppendNonFinite(out, value)) return;
    if (value == 0.0) value = 0.0;  // no "-0"
    char buffer[64];
    const auto result =
        engine::compat::to_chars(buffer, buffer + sizeof(buffer), value,
                                 engine::compat::chars_format::general, significant_digits);
    for (char* c = buffer; c != result.ptr; ++c) out += *c == 'e' ? 'E' : *c;
}

void AppendDefault(std::string& out, float value) {
    AppendGeneral(out, value, 7);
}
void AppendDefault(std::string& out, double value) {
    AppendGeneral(out, value, 15);
}

void AppendDefault(std::string& out, int64_t value) {
    char buffer[24];
    const auto result = engine::compat::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}

// False when the format is not of the custom shape; nothing is written then.
bool AppendCustom(std::string& out, double value, std::string_view format) {
    const auto pattern = ParsePattern(format);
    if (!pattern) return false;
    // NaN and infinities are written without prefix or suffix. The result is still true, as a
    // false would make the caller append the value again.
    if (AppendNonFinite(out, value)) return true;
    // The widest finite double has 309 whole digits.
    std::string digits(320 + static_cast<size_t>(pattern->decimals), '\0');
    // The digits are made from the magnitude and the sign travels separately, so AppendPatterned
    // can drop it after rounding: -0.04 with "0.0" gives "0.0".
    const auto result =
        engine::compat::to_chars(digits.data(), digits.data() + digits.size(), std::fabs(value),
                                 engine::compat::chars_format::fixed, pattern->decimals);
    digits.resize(static_cast<size_t>(result.ptr - digits.data()));
    AppendPatterned(out, std::signbit(value), digits, *pattern);
    return true;
}

bool AppendCustom(std::string& out, int64_t value, std::string_view format) {
    const auto pattern = ParsePattern(format);
    if (!pattern) return false;
    const bool negative = value < 0;
    // Through the unsigned type so that the smallest int64 has a magnitude too.
    const uint64_t magnitude =
        negative ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char buffer[24];
    const auto result = engine::compat::to_chars(buffer, buffer + sizeof(buffer), magnitude);
    AppendPatterned(out, negative,
                    std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)), *pattern);
    return true;
}

struct Item {
    size_t index = 0;
    std::string_view format;
};

// "<digits>[:<format>]"
std::optional<Item> ParseItem(std::string_view text) {
    // The first colon splits the item, so later colons belong to the format.
    const size_t colon = text.find(':');
    const std::string_view number = text.substr(0, colon);
    Item item;
    const auto result =
        engine::compat::from_chars(number.data(), number.data() + number.size(), item.index);
    // The index must fill the whole part before the colon. "{}", "{name}", "{0 }" and an index too
    // large for size_t all fail here.
    if (number.empty() || result.ec != std::errc() || result.ptr != number.data() + number.size()) {
        return std::nullopt;
    }
    if (colon != std::string_view::npos) item.format = text.substr(colon + 1);
    return item;
}

}  // namespace

// Text goes in unchanged and its format is ignored. Numbers try the custom pattern first, then the
// default notation of their own type.
void Arg::AppendTo(std::string& out, std::string_view format) const {
    std::visit(
        [&](auto value) {
            using T = decltype(value);
            if constexpr (std::is_same_v<T, std::string_view>) {
                out += value;
            } else if (format.empty() || !AppendCustom(out, value, format)) {
                AppendDefault(out, value);
            }
        },
        value_);
}

// Goes through the pattern once, copying literals and filling items: "{0} of {1:00}" with 3 and 7
// gives "3 of 07". Inserted text is not scanned again, so braces inside an argument stay as they
// are.
std::string FormatArgs(std::string_view pattern, std::span<const Arg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
        // A doubled brace gives one brace, and a single '}' outside an item counts as plain text.
        if (c == '}' || (c == '{' && doubled)) {
            out += c;
            i += doubled ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        const size_t close = pattern.find('}', i + 1);
        // An item that is never closed is copied with the rest of the pattern.
        if (close == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        const auto item = ParseItem(pattern.substr(i + 1, close - i - 1));
        if (item && item->index < args.size()) {
            args[item->index].AppendTo(out, item->format);
        } else {
            // A malformed item or an index beyond the arguments stays visible, so "{5}" with two
            // arguments prints "{5}".
            out += pattern.substr(i, close - i + 1);
        }
        i = close + 1;
    }
    return out;
}

std::string General(float value) {
    std::string out;
    AppendGeneral(out, value, 7);
    return out;
}

std::string General(double value) {
    std::string out;
    AppendGeneral(out, value, 15);
    return out;
}

std::string Custom(double value, std::string_view format) {
    std::string out;
    if (!AppendCustom(out, value, format)) AppendDefault(out, value);
    return out;
}

std::string Custom(int64_t value, std::string_view format) {
    std::string out;
    if (!AppendCustom(out, value, format)) AppendDefault(out, value);
    return out;
}

std::string Grouped(int64_t value) {
    const std::string digits = std::to_string(value);
    const size_t sign = value < 0 ? 1 : 0;
    std::string out = digits.substr(0, sign);
    for (size_t i = sign; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains: 1234567 gives 1,234,567.
        // The test against sign prevents one before the first digit, as in 123456 or -123456.
        if (i > sign && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Shortens from five digits on to about three significant digits and a letter: 12345 becomes
// "12.3K".
std::string Compact(double value) {
    // Further down, NaN would pick up a K and an infinity a T.
    if (!std::isfinite(value)) return General(value);
    const std::string sign = value < 0 ? "-" : "";
    double shown = std::abs(value);
    // The limit is the rounding point, so 9999.4 reads "9999" and 9999.5 already reads "10.0K".
    if (shown < 9999.5) return sign + Custom(shown, "0");
    static constexpr char kLetters[] = {'K', 'M', 'B', 'T'};
    size_t letter = 0;
    shown /= 1000;
    // A value that rounds up to a thousand moves on to the next letter.
    while (shown >= 999.5 && letter + 1 < std::size(kLetters)) {
        shown /= 1000;
        ++letter;
    }
    // These limits are rounding points too: 9.996 would read "10.00" with two decimals, so it
    // takes one and reads "10.0".
    const std::string_view format = shown < 9.995 ? "0.00" : shown < 99.95 ? "0.0" : "0";
    return sign + Custom(shown, format) + kLetters[letter];
}

}  // namespace TextFormat
