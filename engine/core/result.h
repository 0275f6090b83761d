// What a fallible operation returns: its value, or none and a message that names what failed
// ("hero.art:12: row 4 has 9 columns, expected 8"). The error is empty exactly on success.
// Result<void> is for an operation with nothing to hand back: the message alone.
#pragma once

#include <optional>
#include <string>

namespace engine {

template <class T>
struct Result {
    std::optional<T> value;
    std::string error;
    explicit operator bool() const { return value.has_value(); }
};

template <>
struct Result<void> {
    std::string error;  // empty on success
    explicit operator bool() const { return error.empty(); }
};

}  // namespace engine
