// A content value of the right type that the game still cannot play with. A record that can
// hold one answers it from Problem(), and loading stops naming the file, the element and the
// field, as it does for a value of the wrong type.
#pragma once

#include <string>

struct ContentProblem {
    std::string field;  // its path in the record: "HP", "gear_detail[2].price"
    std::string why;
    explicit operator bool() const { return !field.empty(); }
};
