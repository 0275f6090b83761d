// A fingerprint of a folder's files (their paths and bytes), to tell one content from another.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Sixteen hex digits; the same for the same files wherever the folder lies. A file that cannot
// be read counts as empty.
std::string FolderHash(const std::filesystem::path& folder);

}  // namespace engine
