// Checks a JSON text must pass before a document is built from it.
// Refuses what could exhaust memory or stack, and bytes that are not UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

inline constexpr std::size_t kMaxTextBytes = 4 * 1024 * 1024;
inline constexpr int kMaxDepth = 64;

// nullopt when the text may be parsed, else why not.
std::optional<std::string> ValidateText(std::string_view text);

}  // namespace engine::json
