/*
 * Gathers the relative paths of the regular files under a folder, sorts them, and feeds path, size
 * and content of one after another into a single running 64-bit hash, returned as hex text.
 */
#include "engine/storage/folder_hash.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "engine/storage/files.h"

namespace engine {
namespace {

// FNV-1a: short and plenty to tell two contents apart; nobody forges a content folder.
void Mix(uint64_t& hash, std::string_view bytes) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
}

}  // namespace

std::string FolderHash(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file(error))
            names.push_back(it->path().lexically_relative(folder).generic_string());
    // Directory iteration has no fixed order, so without the sort two equal folders could hash
    // differently.
    std::sort(names.begin(), names.end());
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const std::string& name : names) {
        Mix(hash, name);
        // A file name cannot hold a zero byte, so this marks its end: without it an empty file
        // "a1" and a ten-byte file "a" would both start as "a10".
        Mix(hash, std::string_view("\0", 1));
        const files::ReadResult read = files::ReadFile(folder / name);
        Mix(hash, std::to_string(read.text.size()));
        Mix(hash, read.text);
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace engine
