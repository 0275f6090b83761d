// The numbers of the command line: decimals, and finite.
#pragma once

#include <CLI/CLI.hpp>

namespace app {

// For every option that takes a number. Refuses, with exit 2, what is not a decimal number:
// "0x10", "nan", "inf", " 5" (the parser would read the first as 16 and take the others as
// numbers), and hands the parser the number without its leading zeros, which it would
// otherwise read as octal: "010" is ten.
CLI::Validator DecimalNumber();

}  // namespace app
