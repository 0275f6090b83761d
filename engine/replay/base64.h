// Bytes as text and back, for a data file inside a text recording.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::base64 {

std::string Encode(std::string_view bytes);
// None for text that is not base64 (padding only at the end, no other characters).
std::optional<std::string> Decode(std::string_view text);

}  // namespace engine::base64
