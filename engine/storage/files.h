// Whole-file reads and writes for saves and settings, and the crash-safe replace they rely on.
// Linux only: built straight on POSIX calls so that every fsync result is seen.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// nullopt when the file is missing, not a regular file, or unreadable.
std::optional<std::string> ReadText(const std::filesystem::path& path);
// A plain truncate-and-write; use WriteFileAtomic for anything a crash must not destroy.
bool WriteText(const std::filesystem::path& path, std::string_view contents);
bool Exists(const std::filesystem::path& path);
// True when nothing is left at the path afterwards, so deleting a missing file succeeds.
bool Delete(const std::filesystem::path& path);

// Writes a temp file beside the target, syncs it, renames it over the target and syncs the
// folder. On failure the old file is left whole, the temp file is removed and `error` says why.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view contents,
                     std::string* error = nullptr);
// Atomic within one file system; replaces `to`.
bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);

namespace testing {
// The next fsync reports an I/O error, as a full or failing disk would.
void FailNextSync();
}  // namespace testing

}  // namespace engine::files
