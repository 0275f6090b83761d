// Number <-> text without locale: std::to_chars / std::from_chars, with the floating-point
// overloads written here for libraries that lack them (older libc++, as in the WebAssembly
// toolchain). They give the same text as the standard ones, so dumps match across platforms.
#pragma once

#include <charconv>
#include <system_error>

namespace engine::compat {

using std::chars_format;
using std::from_chars;
using std::from_chars_result;
using std::to_chars;
using std::to_chars_result;

#if !defined(__cpp_lib_to_chars)
// Shortest text that reads back as the same value, fixed or scientific, whichever is shorter.
to_chars_result to_chars(char* first, char* last, float value);
to_chars_result to_chars(char* first, char* last, double value);
// As printf's %.Pg (general), %.Pf (fixed) or %.Pe (scientific).
to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision);
// Decimal text: [-]digits[.digits][e[+-]digits], inf or nan; no leading space or '+'.
from_chars_result from_chars(const char* first, const char* last, float& value);
from_chars_result from_chars(const char* first, const char* last, double& value);
#endif

}  // namespace engine::compat
