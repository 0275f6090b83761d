// Where painters read their art files: a function from a path inside content/art to its text,
// so painting stays pure and tests can hand in files of their own.
#pragma once

#include <functional>
#include <optional>
#include <string>

using ReadArtText = std::function<std::optional<std::string>(const std::string& relative_path)>;
