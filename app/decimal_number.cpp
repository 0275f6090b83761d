/*
 * Checks the text of a number and tidies it before the command line parser converts it. The
 * validator runs IsDecimal first, and DropLeadingZeros relies on that having passed.
 */
#include "app/decimal_number.h"

#include <cctype>
#include <cstddef>
#include <string>

namespace app {
namespace {

std::size_t DigitsFrom(const std::string& text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    return end - at;
}

// [+-] digits [. digits] [e [+-] digits], or with the digits only after the point.
bool IsDecimal(const std::string& text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t whole = DigitsFrom(text, at);
    at += whole;
    std::size_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        fraction = DigitsFrom(text, ++at);
        at += fraction;
    }
    // ".5" and "5." pass, since one side has a digit; "." and "" stop here.
    if (whole == 0 && fraction == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        const std::size_t exponent = DigitsFrom(text, at);
        if (exponent == 0) return false;
        at += exponent;
    }
    // Leftover characters refuse the text: "5x" stops at 1 of 2.
    return at == text.size();
}

// "-007.5" is "-7.5"; one zero stays before the point or alone.
void DropLeadingZeros(std::string& text) {
    const std::size_t first = text[0] == '+' || text[0] == '-' ? 1 : 0;
    std::size_t zeros = 0;
    // Only a zero with a digit after it goes: "000" drops two and keeps "0", while "0.5" stays
    // whole.
    while (first + zeros + 1 < text.size() && text[first + zeros] == '0' &&
           std::isdigit(static_cast<unsigned char>(text[first + zeros + 1]))) {
        ++zeros;
    }
    text.erase(first, zeros);
}

}  // namespace

CLI::Validator DecimalNumber() {
    // An empty string tells CLI11 the value is accepted; the edit to text is what it parses next.
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (!IsDecimal(text)) return "must be a decimal number, not '" + text + "'";
            DropLeadingZeros(text);
            return {};
        },
        "");
}

}  // namespace app
