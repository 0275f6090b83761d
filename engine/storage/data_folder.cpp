// Where the data folder is and making sure it exists.
// The environment is read only when asked, so a test can set it first.
#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

std::optional<std::filesystem::path> current;
// The folder set last, held locked shared for as long as the game runs over it.
int heldLock = -1;
std::function<void()> beforeClearing;  // tests only
// The file WriteProblem writes to find out.
constexpr char kWriteCheck[] = ".write-check";

// Every game running over a folder holds a shared lock on it, so a start that can lock it alone
// knows no other game is there, and that a temp file it finds is no write in flight. It clears
// them while it still holds the folder alone: a game starting meanwhile waits for its shared
// lock, so it has begun no write yet. Either way the start holds the folder shared afterwards.
// The lock goes with the process, so a killed game never leaves the folder locked; the folder
// itself is locked, so nothing is added to it. Answers how many temp files went.
int LockAndClearFolder(const std::filesystem::path& folder,
                       const std::vector<std::string>& file_names) {
    if (heldLock >= 0) ::close(heldLock);
    heldLock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (heldLock < 0) return 0;
    int removed = 0;
    // With another game over the folder its temp files are left alone, silently: that is no
    // fault, and a later start removes what it leaves.
    if (::flock(heldLock, LOCK_EX | LOCK_NB) == 0) {
        if (beforeClearing) beforeClearing();
        removed = files::RemoveLeftoverTemps(folder, file_names);
    }
    // Another start holds it alone only while it removes the temp files.
    while (::flock(heldLock, LOCK_SH) != 0 && errno == EINTR) {
    }
    return removed;
}

const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::filesystem::path HomeFolder() {
    if (const char* home = NonEmptyEnv("HOME")) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    std::error_code ec;
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    return ec ? std::filesystem::path(".") : temp;
}

}  // namespace

void DataFolder::Set(std::filesystem::path folder, std::vector<std::string> file_names) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log("data folder " + folder.string() + " cannot be created: " + ec.message());
    file_names.emplace_back(kWriteCheck);
    if (const int removed = LockAndClearFolder(folder, file_names)) {
        Log("removed " + std::to_string(removed) + " temp files of interrupted writes");
    }
    current = std::move(folder);
}

const std::filesystem::path& DataFolder::Get() {
    if (!current) Set(Default());
    return *current;
}

std::filesystem::path DataFolder::Default() {
    if (const char* dir = NonEmptyEnv("BRINDLEMOOR_DATA_DIR")) return dir;
    // The XDG rules say a relative value is to be ignored.
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "brindlemoor";
    }
    return HomeFolder() / ".local" / "share" / "brindlemoor";
}

std::string DataFolder::WriteProblem(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return "'" + folder.string() + "' is no folder";
    const std::filesystem::path probe = folder / kWriteCheck;
    if (const Result<void> written = files::WriteFileAtomic(probe, ""); !written)
        return "'" + folder.string() + "' cannot be written: " + written.error;
    files::Delete(probe);
    return {};
}

namespace data_folder_testing {
void BeforeClearing(std::function<void()> pause) {
    beforeClearing = std::move(pause);
}
}  // namespace data_folder_testing

}  // namespace engine
