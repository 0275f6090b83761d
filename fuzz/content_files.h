// What the fuzz targets of a loader that reads many content files share: the input names the
// one file it replaces, and the others are the shipped ones, read once.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/files.h"

namespace fuzz {

// A path on the input's first line, the file's text after it.
struct ReplacedFile {
    std::string_view path;
    std::string text;
};

inline ReplacedFile SplitInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t line_end = std::min(input.find('\n'), input.size());
    return {input.substr(0, line_end), std::string(input.substr(std::min(line_end + 1, size)))};
}

// A shipped file by its path inside content/; none when it cannot be read.
inline const std::optional<std::string>& ShippedText(const std::string& path) {
    static std::map<std::string, std::optional<std::string>> texts;
    const auto [it, added] = texts.try_emplace(path);
    if (added) it->second = engine::files::ReadText(BRINDLEMOOR_CONTENT_DIR "/" + path);
    return it->second;
}

}  // namespace fuzz
