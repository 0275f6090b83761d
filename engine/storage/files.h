// Whole-file reads and writes for saves and settings, and the crash-safe replace they rely on.
// Linux only: built straight on POSIX calls so that every fsync result is seen.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace engine::files {

// Nothing the game reads whole is larger; a bigger file is refused before it is read.
inline constexpr std::size_t kMaxReadBytes = 4 * 1024 * 1024;

enum class ReadStatus {
    Read,
    Missing,
    NotAFile,    // a folder, FIFO, device or socket: never opened, so it can never block
    TooLarge,    // above the size limit: refused without reading it
    Unreadable,  // the system refused: permission denied, an I/O error
};

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string text;   // when Read
    std::string error;  // why, when Unreadable
    explicit operator bool() const { return status == ReadStatus::Read; }
};

// Checks the kind and size of the file before it is opened, and opens it without blocking.
ReadResult ReadFile(const std::filesystem::path& path, std::size_t max_bytes = kMaxReadBytes);
// nullopt when the file is missing, not a regular file, too large or unreadable.
std::optional<std::string> ReadText(const std::filesystem::path& path);
// A plain truncate-and-write; use WriteFileAtomic for anything a crash must not destroy.
bool WriteText(const std::filesystem::path& path, std::string_view contents);
bool Exists(const std::filesystem::path& path);
// True when nothing is left at the path afterwards, so deleting a missing file succeeds.
bool Delete(const std::filesystem::path& path);

// Writes a temp file beside the target, syncs it, renames it over the target and syncs the
// folder. On failure the old file is left whole, the temp file is removed and the error says why.
Result<void> WriteFileAtomic(const std::filesystem::path& path, std::string_view contents);
// Atomic within one file system; replaces `to`.
bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
// Moves a broken file aside as "<file>.corrupt" for a look later, the copies set aside before
// it becoming "<file>.corrupt.1" and on; only the newest kKeptCorruptCopies stay. False when
// the file could not be moved.
inline constexpr int kKeptCorruptCopies = 5;
bool SetAside(const std::filesystem::path& path);
// As SetAside, but no copy set aside before is ever deleted: for a file that may be all that is
// left of what cannot be made again.
bool SetAsideKeepingAll(const std::filesystem::path& path);
// Where SetAside keeps a copy: age 0 is the newest, "<file>.corrupt"; then "<file>.corrupt.1".
std::filesystem::path CorruptPath(const std::filesystem::path& path, int age = 0);
// Deletes the temp files an interrupted WriteFileAtomic left in `folder` for the files named
// (only of its own naming, only in that folder); answers how many went. Only for a folder no
// other process writes in at the time (DataFolder::Set makes sure).
int RemoveLeftoverTemps(const std::filesystem::path& folder,
                        const std::vector<std::string>& file_names);

namespace testing {
// Every operation the helpers make on the file system, counted so a test can fail any one.
enum class Operation { Open, Read, Write, Sync, Rename, SyncFolder, Unlink };
// The n-th operation from now (counting from 1) fails with `error`; with `from_then_on` every
// later one fails too. A failing write first writes half of what it was given.
void FailOperation(int n, int error, bool from_then_on = false);
// The next operation of this kind fails with `error`, whatever its number.
void FailNext(Operation operation, int error);
// Counts from now without failing anything; also drops a FailNext not yet used.
void StopFailing();
// Operations made since the last FailOperation or StopFailing.
int OperationsCounted();
// The next fsync reports an I/O error, as a full or failing disk would.
void FailNextSync();  // FailNext(Operation::Sync, EIO)
}  // namespace testing

}  // namespace engine::files
