// Where painters read their art files: a function from a path inside content/art to its text,
// so painting stays pure and tests can hand in files of their own.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

using ReadArtText = std::function<std::optional<std::string>(const std::string& relative_path)>;

// Paths come from the content's own files: one that is absolute or climbs out with ".." could
// read any file on the machine.
inline bool StaysInArtFolder(const std::string& relative_path) {
    const std::filesystem::path path(relative_path);
    if (relative_path.empty() || path.has_root_path()) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}
