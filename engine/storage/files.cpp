// POSIX implementation of the file helpers.
// Every call is retried on EINTR; short writes continue where they stopped.
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine::files {
namespace {

std::atomic<bool> failNextSync{false};
std::atomic<unsigned> tempCounter{0};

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
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool WriteAll(int fd, std::string_view contents) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool Sync(int fd) {
    if (failNextSync.exchange(false)) {
        errno = EIO;
        return false;
    }
    int result;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// Makes the rename itself durable. Some file systems cannot sync a folder (EINVAL); there
// nothing more can be done, so that is not a failure.
bool SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (!fd.valid()) return false;
    return Sync(fd.get()) || errno == EINVAL;
}

bool Fail(std::string* error, std::string what, const std::filesystem::path& path) {
    if (error) *error = what + " '" + path.string() + "': " + std::strerror(errno);
    return false;
}

}  // namespace

std::optional<std::string> ReadText(const std::filesystem::path& path) {
    FileDescriptor fd(OpenRetrying(path.c_str(), O_RDONLY));
    if (!fd.valid()) return std::nullopt;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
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

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view contents,
                     std::string* error) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // Unique per process and call, and O_EXCL guards against anything already there.
    std::filesystem::path temp;
    int raw = -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = path;
        temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(tempCounter++);
        raw = OpenRetrying(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (raw >= 0 || errno != EEXIST) break;
    }
    if (raw < 0) return Fail(error, "cannot create a temp file for", path);
    FileDescriptor fd(raw);

    const auto abandon = [&](std::string what) {
        const int saved = errno;
        fd.Close();
        ::unlink(temp.c_str());
        errno = saved;
        return Fail(error, std::move(what), temp);
    };
    if (!WriteAll(fd.get(), contents)) return abandon("cannot write");
    if (!Sync(fd.get())) return abandon("cannot sync");
    if (!fd.Close()) return abandon("cannot close");
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return Fail(error, "cannot replace", path);
    }
    // The new contents are in place; only their survival of a power cut is in doubt.
    if (!SyncFolder(folder)) return Fail(error, "cannot sync the folder of", path);
    return true;
}

bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

namespace testing {
void FailNextSync() {
    failNextSync = true;
}
}  // namespace testing

}  // namespace engine::files
