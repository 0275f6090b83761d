// POSIX implementation of the file helpers.
// Every call is retried on EINTR; short writes continue where they stopped.
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/storage/browser_storage.h"

namespace engine::files {
namespace {

using testing::Operation;

constexpr int kNoKind = -1;
std::atomic<int> failNextKind{kNoKind};
std::atomic<int> failNextError{0};
std::atomic<unsigned> tempCounter{0};

// The test build's faults: the operation numbered failAt (and with failFromThenOn every later
// one) fails. Zero means none is due.
std::atomic<int> operationCount{0};
std::atomic<int> failAt{0};
std::atomic<bool> failFromThenOn{false};
std::atomic<int> failError{0};

// True when this operation is to fail; errno then says how.
bool Faulted(Operation operation) {
    int kind = static_cast<int>(operation);
    if (failNextKind.compare_exchange_strong(kind, kNoKind)) {
        errno = failNextError;
        return true;
    }
    const int number = ++operationCount;
    const int due = failAt;
    if (due == 0 || number < due || (number > due && !failFromThenOn)) return false;
    errno = failError;
    return true;
}

const char kTempMark[] = ".tmp-";

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // close can report a delayed write error, so its result matters.
    bool Close() {
        if (fd_ < 0) return true;
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0;
    }

  private:
    int fd_;
};

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    if (Faulted(Operation::Open)) return -1;
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

ssize_t WriteSome(int fd, const char* data, std::size_t size) {
    if (Faulted(Operation::Write)) {
        // A disk filling up mid-write leaves part of the data behind.
        const int error = errno;
        if (size > 1) (void)!::write(fd, data, size / 2);
        errno = error;
        return -1;
    }
    return ::write(fd, data, size);
}

bool WriteAll(int fd, std::string_view contents) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t written = WriteSome(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool Sync(int fd, Operation operation = Operation::Sync) {
    if (Faulted(operation)) return false;
    int result;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

bool RenameFile(const char* from, const char* to) {
    if (Faulted(Operation::Rename)) return false;
    return ::rename(from, to) == 0;
}

bool Unlink(const char* path) {
    if (Faulted(Operation::Unlink)) return false;
    return ::unlink(path) == 0;
}

// Makes the rename itself durable. Some file systems cannot sync a folder (EINVAL); there
// nothing more can be done, so that is not a failure.
bool SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (!fd.valid()) return false;
    return Sync(fd.get(), Operation::SyncFolder) || errno == EINVAL;
}

// What failed, naming the file and the system's reason (errno).
std::string Failure(const std::string& what, const std::filesystem::path& path) {
    return what + " '" + path.string() + "': " + std::strerror(errno);
}

ReadResult Unreadable(std::string what, const std::filesystem::path& path) {
    ReadResult result;
    result.status = ReadStatus::Unreadable;
    result.error = Failure(what, path);
    return result;
}

ReadResult Refused(ReadStatus status) {
    ReadResult result;
    result.status = status;
    return result;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

// "<file>.tmp-<pid>-<counter>", as WriteFileAtomic names the temp files of one of `files`.
bool IsOurTempName(std::string_view name, const std::vector<std::string>& files) {
    const std::size_t mark = name.rfind(kTempMark);
    if (mark == std::string_view::npos) return false;
    const std::string_view file = name.substr(0, mark);
    if (std::find(files.begin(), files.end(), file) == files.end()) return false;
    const std::string_view numbers = name.substr(mark + std::strlen(kTempMark));
    const std::size_t dash = numbers.find('-');
    return dash != std::string_view::npos && AllDigits(numbers.substr(0, dash)) &&
           AllDigits(numbers.substr(dash + 1));
}

}  // namespace

ReadResult ReadFile(const std::filesystem::path& path, std::size_t max_bytes) {
    // The kind first: opening a FIFO for reading waits for a writer that may never come.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return Refused(ReadStatus::Missing);
        return Unreadable("cannot look at", path);
    }
    if (!S_ISREG(info.st_mode)) return Refused(ReadStatus::NotAFile);
    if (static_cast<std::size_t>(info.st_size) > max_bytes) return Refused(ReadStatus::TooLarge);

    // Non-blocking in case the file was swapped for another kind since; checked again below.
    FileDescriptor fd(OpenRetrying(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY));
    if (!fd.valid()) {
        if (errno == ENOENT) return Refused(ReadStatus::Missing);
        return Unreadable("cannot open", path);
    }
    if (::fstat(fd.get(), &info) != 0) return Unreadable("cannot look at", path);
    if (!S_ISREG(info.st_mode)) return Refused(ReadStatus::NotAFile);
    if (static_cast<std::size_t>(info.st_size) > max_bytes) return Refused(ReadStatus::TooLarge);

    ReadResult result;
    result.status = ReadStatus::Read;
    result.text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = Faulted(Operation::Read) ? -1 : ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return Unreadable("cannot read", path);
        }
        if (got == 0) break;
        // A file still growing is refused as soon as it passes the limit.
        if (result.text.size() + static_cast<std::size_t>(got) > max_bytes) {
            return Refused(ReadStatus::TooLarge);
        }
        result.text.append(buffer, static_cast<std::size_t>(got));
    }
    return result;
}

std::optional<std::string> ReadText(const std::filesystem::path& path) {
    ReadResult result = ReadFile(path);
    if (!result) return std::nullopt;
    return std::move(result.text);
}

bool WriteText(const std::filesystem::path& path, std::string_view contents) {
    FileDescriptor fd(OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666));
    if (!fd.valid()) return false;
    return WriteAll(fd.get(), contents) && fd.Close();
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool Delete(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return !ec;
}

Result<void> WriteFileAtomic(const std::filesystem::path& path, std::string_view contents) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // Unique per process and call, and O_EXCL guards against anything already there.
    std::filesystem::path temp;
    int raw = -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = path;
        temp += kTempMark + std::to_string(::getpid()) + "-" + std::to_string(tempCounter++);
        raw = OpenRetrying(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (raw >= 0 || errno != EEXIST) break;
    }
    if (raw < 0) return {Failure("cannot create a temp file for", path)};
    FileDescriptor fd(raw);

    const auto abandon = [&](const std::string& what) {
        const int saved = errno;
        fd.Close();
        Unlink(temp.c_str());
        errno = saved;
        return Result<void>{Failure(what, temp)};
    };
    if (!WriteAll(fd.get(), contents)) return abandon("cannot write");
    if (!Sync(fd.get())) return abandon("cannot sync");
    if (!fd.Close()) return abandon("cannot close");
    if (!RenameFile(temp.c_str(), path.c_str())) return abandon("cannot replace");
    // The new contents are in place; only their survival of a power cut is in doubt.
    if (!SyncFolder(folder)) return {Failure("cannot sync the folder of", path)};
    browser_storage::Persist();
    return {};
}

bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return RenameFile(from.c_str(), to.c_str());
}

std::filesystem::path CorruptPath(const std::filesystem::path& path, int age) {
    std::filesystem::path aside = path;
    aside += ".corrupt";
    if (age > 0) aside += "." + std::to_string(age);
    return aside;
}

namespace {
// Each copy from `oldest` down to the newest one age older, then the file the newest copy.
bool AgeCopiesAndSetAside(const std::filesystem::path& path, int oldest) {
    for (int age = oldest; age >= 0; --age) {
        if (Exists(CorruptPath(path, age)))
            Rename(CorruptPath(path, age), CorruptPath(path, age + 1));
    }
    return Rename(path, CorruptPath(path, 0));
}
}  // namespace

bool SetAside(const std::filesystem::path& path) {
    Delete(CorruptPath(path, kKeptCorruptCopies - 1));
    return AgeCopiesAndSetAside(path, kKeptCorruptCopies - 2);
}

bool SetAsideKeepingAll(const std::filesystem::path& path) {
    // Whatever is at a path, a link that leads nowhere included.
    const auto taken = [](const std::filesystem::path& at) {
        std::error_code ec;
        return std::filesystem::exists(std::filesystem::symlink_status(at, ec));
    };
    if (!taken(path)) return false;
    // Up to the first age not taken, so no rename lands on a copy.
    int copies = 0;
    while (taken(CorruptPath(path, copies))) ++copies;
    return AgeCopiesAndSetAside(path, copies - 1);
}

int RemoveLeftoverTemps(const std::filesystem::path& folder,
                        const std::vector<std::string>& file_names) {
    // The caller knows no other game writes in the folder now, so a temp file of our naming
    // belongs to a write that was cut off.
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code kind;
        if (it->symlink_status(kind).type() != std::filesystem::file_type::regular) continue;
        if (!IsOurTempName(it->path().filename().string(), file_names)) continue;
        if (Unlink(it->path().c_str())) ++removed;
    }
    return removed;
}

namespace testing {
void FailOperation(int n, int error, bool from_then_on) {
    operationCount = 0;
    failError = error;
    failFromThenOn = from_then_on;
    failAt = n;
}
void StopFailing() {
    failNextKind = kNoKind;
    FailOperation(0, 0);
}
int OperationsCounted() {
    return operationCount;
}
void FailNext(Operation operation, int error) {
    failNextError = error;
    failNextKind = static_cast<int>(operation);
}
void FailNextSync() {
    FailNext(Operation::Sync, EIO);
}
}  // namespace testing

}  // namespace engine::files
