/*
 * Converts floating-point numbers to text and back, and adds nothing when the standard library
 * announces its own conversions. Text is built in a std::string and reaches the caller's range
 * only through Copy, so a range that is too small is left untouched. The shortest form tries
 * growing precision until the text reads back equal, then lays the digits out both ways and keeps
 * the shorter. Reading first measures the acceptable prefix and hands just that to strtof or
 * strtod.
 */
#include "engine/compat/charconv.h"

#if !defined(__cpp_lib_to_chars)

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine::compat {
namespace {

// No terminator is written; the returned pointer marks the end of the text.
to_chars_result Copy(char* first, char* last, const char* text, size_t size) {
    if (static_cast<size_t>(last - first) < size) return {last, std::errc::value_too_large};
    std::memcpy(first, text, size);
    return {first + size, std::errc{}};
}

bool NonFinite(double value, std::string& out) {
    // A NaN compares false with everything, so its sign has to come from signbit.
    if (std::isnan(value)) {
        out = std::signbit(value) ? "-nan" : "nan";
        return true;
    }
    if (std::isinf(value)) {
        out = value < 0 ? "-inf" : "inf";
        return true;
    }
    return false;
}

// Digits without the point and the decimal exponent of the first one, from "%.Ne" text.
std::string Shortest(double value, int max_digits, bool as_float, int& exponent) {
    char buffer[64];
    for (int digits = 1;; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
        // A float is compared at float precision: 0.1f widened to double is not 0.1, yet "1e-01"
        // already reads back as the same float, so one digit is enough.
        const bool exact = as_float ? std::strtof(buffer, nullptr) == static_cast<float>(value)
                                    : std::strtod(buffer, nullptr) == value;
        if (exact || digits == max_digits) break;
    }
    const char* e = std::strchr(buffer, 'e');
    exponent = std::atoi(e + 1);
    // Keeping only digits drops the decimal separator. 1500 gives "1.5e+03", hence "15" with
    // exponent 3.
    std::string mantissa;
    for (const char* c = buffer; c != e; ++c)
        if (*c >= '0' && *c <= '9') mantissa += *c;
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    return mantissa;
}

to_chars_result ShortestChars(char* first, char* last, double value, int max_digits,
                              bool as_float) {
    std::string text;
    if (NonFinite(value, text)) return Copy(first, last, text.data(), text.size());
    int exponent = 0;
    // The sign is taken off here and put back from signbit, so negative zero comes out as "-0".
    const std::string digits = Shortest(std::fabs(value), max_digits, as_float, exponent);
    const std::string sign = std::signbit(value) ? "-" : "";
    const int count = static_cast<int>(digits.size());

    std::string fixed = sign;
    // The exponent places the point: "15" with 3 pads to "1500", "125" with 1 splits into "12.5",
    // and "5" with -3 becomes "0.005".
    if (exponent >= 0) {
        if (count <= exponent + 1) {
            fixed += digits + std::string(static_cast<size_t>(exponent + 1 - count), '0');
        } else {
            fixed += digits.substr(0, static_cast<size_t>(exponent + 1)) + "." +
                     digits.substr(static_cast<size_t>(exponent + 1));
        }
    } else {
        fixed += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    std::string scientific = sign + digits.substr(0, 1);
    if (count > 1) scientific += "." + digits.substr(1);
    char power[16];
    std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += power;
    // A tie goes to fixed: 10000 stays as it is against "1e+04", while 100000 becomes "1e+05".
    const std::string& best = scientific.size() < fixed.size() ? scientific : fixed;
    return Copy(first, last, best.data(), best.size());
}

// The length of the longest prefix that is a decimal number, 0 when there is none.
size_t NumberLength(const char* first, const char* last) {
    const char* c = first;
    if (c != last && *c == '-') ++c;
    const char* lower = c;
    auto word = [&](const char* name) {
        const size_t n = std::strlen(name);
        if (static_cast<size_t>(last - lower) < n) return false;
        for (size_t i = 0; i < n; ++i)
            if ((lower[i] | 0x20) != name[i]) return false;
        return true;
    };
    // The longer word is tried first, since "inf" would also match the start of "infinity" and
    // leave the rest unread.
    if (word("infinity")) return static_cast<size_t>(lower + 8 - first);
    if (word("inf")) return static_cast<size_t>(lower + 3 - first);
    if (word("nan")) return static_cast<size_t>(lower + 3 - first);
    size_t digits = 0;
    while (c != last && *c >= '0' && *c <= '9') ++c, ++digits;
    if (c != last && *c == '.') {
        ++c;
        while (c != last && *c >= '0' && *c <= '9') ++c, ++digits;
    }
    // Digits on either side of the point count, so ".5" and "5." are numbers, but "-" and "." are
    // not.
    if (digits == 0) return 0;
    if (c != last && (*c == 'e' || *c == 'E')) {
        // The exponent is taken only if a digit follows: "2e+" has length 1, and the "e+" is left
        // to the caller.
        const char* e = c + 1;
        if (e != last && (*e == '+' || *e == '-')) ++e;
        if (e != last && *e >= '0' && *e <= '9') {
            while (e != last && *e >= '0' && *e <= '9') ++e;
            c = e;
        }
    }
    return static_cast<size_t>(c - first);
}

template <class T, class Parse>
from_chars_result ParseNumber(const char* first, const char* last, T& value, Parse parse) {
    const size_t length = NumberLength(first, last);
    if (length == 0) return {first, std::errc::invalid_argument};
    // The copy gives the C parser a terminator and stops it at the measured prefix; from "0x10" it
    // sees just "0".
    const std::string text(first, length);
    errno = 0;
    const T parsed = parse(text.c_str());
    // Only overflow is an error, and it leaves value unchanged. A result too small for the type is
    // stored as parsed, and a written "inf" passes because it does not set errno.
    if (errno == ERANGE && std::isinf(parsed))
        return {first + length, std::errc::result_out_of_range};
    value = parsed;
    return {first + length, std::errc{}};
}

}  // namespace

// Nine significant digits are enough to restore any float; a double needs 17.
to_chars_result to_chars(char* first, char* last, float value) {
    return ShortestChars(first, last, value, 9, true);
}

to_chars_result to_chars(char* first, char* last, double value) {
    return ShortestChars(first, last, value, 17, false);
}

to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                         int precision) {
    std::string text;
    if (NonFinite(value, text)) return Copy(first, last, text.data(), text.size());
    const char* pattern = format == chars_format::fixed        ? "%.*f"
                          : format == chars_format::scientific ? "%.*e"
                                                               : "%.*g";
    // The first call only measures. The extra byte holds the terminator, which Copy leaves out.
    const int size = std::snprintf(nullptr, 0, pattern, precision, value);
    text.resize(static_cast<size_t>(size) + 1);
    std::snprintf(text.data(), text.size(), pattern, precision, value);
    return Copy(first, last, text.data(), static_cast<size_t>(size));
}

// Parsing straight to float rounds once; going through double could round twice.
from_chars_result from_chars(const char* first, const char* last, float& value) {
    return ParseNumber(first, last, value, [](const char* s) { return std::strtof(s, nullptr); });
}

from_chars_result from_chars(const char* first, const char* last, double& value) {
    return ParseNumber(first, last, value, [](const char* s) { return std::strtod(s, nullptr); });
}

}  // namespace engine::compat

#endif
