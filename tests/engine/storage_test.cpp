// Files, the crash-safe replace and typed preferences, each test in its own temp folder.
// Tests run as root on CI, where permissions stop nothing, so failures are also forced directly.
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/preferences_system.h"
#include "tests/scratch_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using engine::PreferencesStore;
namespace files = engine::files;

// Exercises plain file calls, the atomic replace, the clearing of temp files when a data folder is
// set, and the preferences kept on top of them, each test over a scratch folder. Failures are
// forced through files::testing, and that state, the log buffer and the store bound to PlayerPrefs
// are shared by the whole process, so set-up and tear-down reset them between tests. A forced
// failure is used up by the next matching operation, so it has to be armed after the arranging
// reads and writes and just before the call under test.
class StorageTest : public ::testing::Test {
  protected:
    // Several tests count the log's lines exactly, so lines left by an earlier test would fail
    // them.
    void SetUp() override {
        engine::LogBuffer::SetEcho(false);
        engine::LogBuffer::Clear();
    }
    // Undoes what a test may leave behind if it stops early: an armed failure, a folder without
    // write permission, and a binding to a store that was local to the test body and is gone by
    // now.
    void TearDown() override {
        files::testing::StopFailing();
        PlayerPrefs::Bind(nullptr);
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    }

    // Lists names directly in the folder, without going into subfolders. A directory iterator
    // gives no fixed order, so the names are sorted before tests compare them with a written list.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    ScratchFolder scratch_{"brindlemoor-storage"};
    // Members are initialised in the order they are declared, so this has to stay below scratch_,
    // whose path it copies.
    const fs::path folder_ = scratch_.path();
};

using Names = std::vector<std::string>;
using files::ReadStatus;
using Operation = files::testing::Operation;

TEST_F(StorageTest, ReadWriteExistsDelete) {
    const fs::path file = folder_ / "a.txt";
    EXPECT_FALSE(files::Exists(file));
    EXPECT_EQ(files::ReadText(file), std::nullopt);
    EXPECT_EQ(files::ReadText(folder_), std::nullopt);  // a folder is not a text
    // The length is passed because a string built from the bare literal would stop at the zero
    // byte. The seven bytes are four letters, a newline, a zero and 0xFF, which is not valid
    // UTF-8, so the file has to come back byte for byte.
    const std::string binary("line\n\0\xFF", 7);
    ASSERT_TRUE(files::WriteText(file, binary));
    EXPECT_TRUE(files::Exists(file));
    EXPECT_EQ(files::ReadText(file), binary);
    EXPECT_TRUE(files::Delete(file));
    EXPECT_FALSE(files::Exists(file));
    // Deleting a file that is already gone counts as success.
    EXPECT_TRUE(files::Delete(file));
    // WriteText does not create the folders above its target.
    EXPECT_FALSE(files::WriteText(folder_ / "missing" / "a.txt", "x"));
}

TEST_F(StorageTest, AtomicWriteReplacesContentAndLeavesNoTempFile) {
    const fs::path file = folder_ / "save.json";
    for (const char* contents : {"first", "second, longer", ""}) {
        const engine::Result<void> written = files::WriteFileAtomic(file, contents);
        ASSERT_TRUE(written) << written.error;
    }
    EXPECT_EQ(files::ReadText(file), "");
    ASSERT_TRUE(files::WriteFileAtomic(file, "last"));
    EXPECT_EQ(files::ReadText(file), "last");
    EXPECT_EQ(Entries(), Names{"save.json"});
}

TEST_F(StorageTest, FailedAtomicWriteKeepsTheOldFileWhole) {
    const fs::path file = folder_ / "save.json";
    // The arrange step is a function so that it runs inside the loop, after the old file has been
    // written. Run while the table is built, it would make that first write fail instead of the
    // one under test.
    const struct Case {
        const char* name;
        std::function<fs::path()> arrange;  // gives the path to write to
        bool rootIgnoresIt = false;
    } cases[] = {
        {"fsync fails",
         [&] {
             files::testing::FailNextSync();
             return file;
         }},
        {"target is a folder",
         [&] {
             fs::create_directories(folder_ / "box" / "inside");
             return folder_ / "box";
         }},
        {"parent is a regular file", [&] { return file / "child.json"; }},
        {"disk full while writing",
         [&] {
             files::testing::FailNext(Operation::Write, ENOSPC);
             return file;
         }},
        {"read-only file system",
         [&] {
             files::testing::FailNext(Operation::Open, EROFS);
             return file;
         }},
        {"rename fails",
         [&] {
             files::testing::FailNext(Operation::Rename, EIO);
             return file;
         }},
        {"folder is read-only",
         [&] {
             fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
             return file;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case is skipped before it is arranged, so the folder keeps its permissions.
        if (c.rootIgnoresIt && ::geteuid() == 0) continue;
        ASSERT_TRUE(files::WriteFileAtomic(file, "old and whole"));
        const fs::path target = c.arrange();
        // Listed after arranging, because a case may add entries of its own and the box folder
        // stays for the cases after it. An equal list after the failed write shows that no temp
        // file was left.
        const Names before = Entries();

        const engine::Result<void> written = files::WriteFileAtomic(target, "new");
        EXPECT_FALSE(written);
        EXPECT_FALSE(written.error.empty());
        // The write after the loop needs the folder writable again.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
        EXPECT_EQ(files::ReadText(file), "old and whole");
        EXPECT_EQ(Entries(), before);
        // True only for the case that aims at the box folder: its contents must survive the failed
        // replace.
        if (fs::is_directory(target)) {
            EXPECT_TRUE(fs::exists(target / "inside"));
        }
    }
    // The forced failure is used up: the next write goes through.
    EXPECT_TRUE(files::WriteFileAtomic(file, "new"));
    EXPECT_EQ(files::ReadText(file), "new");
}

// The folder is synced after the rename, so this failure differs from those in the test above: the
// call reports an error, yet readers already see the new content. A caller can't take an error to
// mean that the old file is still there.
TEST_F(StorageTest, FailedFolderSyncIsReportedWithTheNewFileInPlace) {
    const fs::path file = folder_ / "save.json";
    ASSERT_TRUE(files::WriteFileAtomic(file, "old"));
    files::testing::FailNext(Operation::SyncFolder, EIO);
    const engine::Result<void> written = files::WriteFileAtomic(file, "new");
    EXPECT_FALSE(written);
    EXPECT_NE(written.error.find("folder"), std::string::npos) << written.error;
    EXPECT_EQ(files::ReadText(file), "new");
    EXPECT_EQ(Entries(), Names{"save.json"});
    EXPECT_TRUE(files::WriteFileAtomic(file, "newer"));
    EXPECT_EQ(files::ReadText(file), "newer");
}

// Native only: a FIFO is a desktop file system's (node blocks on one; a browser's storage has
// none).
TEST_F(StorageTest, NativeOnlyReadsTellMissingRefusedAndUnreadableApart) {
    const fs::path file = folder_ / "a.txt";
    ASSERT_TRUE(files::WriteText(file, "text"));
    ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
    fs::create_directories(folder_ / "folder");
    // Sparse, so the test stays quick; one byte over the limit and the limit itself.
    const auto sized = [&](const char* name, std::uintmax_t size) {
        files::WriteText(folder_ / name, "");
        fs::resize_file(folder_ / name, size);
        return folder_ / name;
    };
    const fs::path too_large = sized("large", files::kMaxReadBytes + 1);
    const fs::path at_limit = sized("limit", files::kMaxReadBytes);

    // A path below a regular file counts as missing, not as unreadable. Unreadable is kept for
    // errors from the system while opening or reading a file of the right kind and size.
    const struct {
        const char* name;
        fs::path path;
        std::function<void()> arrange;
        ReadStatus expected;
    } cases[] = {
        {"a file", file, [] {}, ReadStatus::Read},
        {"at the size limit", at_limit, [] {}, ReadStatus::Read},
        {"missing", folder_ / "none", [] {}, ReadStatus::Missing},
        {"below a file", file / "child", [] {}, ReadStatus::Missing},
        {"a folder", folder_ / "folder", [] {}, ReadStatus::NotAFile},
        {"a FIFO", folder_ / "fifo", [] {}, ReadStatus::NotAFile},
        {"a device", "/dev/zero", [] {}, ReadStatus::NotAFile},
        {"over the size limit", too_large, [] {}, ReadStatus::TooLarge},
        {"an I/O error opening", file, [] { files::testing::FailNext(Operation::Open, EIO); },
         ReadStatus::Unreadable},
        {"an I/O error reading", file, [] { files::testing::FailNext(Operation::Read, EIO); },
         ReadStatus::Unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        const files::ReadResult result = files::ReadFile(c.path);
        EXPECT_EQ(result.status, c.expected);
        // Only Unreadable comes with an error text; for the other outcomes the status says it all
        // and the text stays empty.
        EXPECT_EQ(result.error.empty(), c.expected != ReadStatus::Unreadable) << result.error;
        // ReadFile used up the forced failure, so it is armed again for ReadText, which folds
        // every outcome but Read into no value.
        c.arrange();
        EXPECT_EQ(files::ReadText(c.path).has_value(), c.expected == ReadStatus::Read);
        // Refused files are judged by their kind and size alone: nothing is opened or read.
        if (c.expected == ReadStatus::NotAFile || c.expected == ReadStatus::TooLarge) {
            files::testing::StopFailing();
            files::ReadFile(c.path);
            EXPECT_EQ(files::testing::OperationsCounted(), 0);
        }
    }
    // The limit is inclusive: a file of exactly that size is read whole, and one byte more is
    // refused.
    EXPECT_EQ(files::ReadFile(at_limit).text.size(), files::kMaxReadBytes);
}

// Native only: a FIFO is a desktop file system's (node blocks on one; a browser's storage has
// none).
TEST_F(StorageTest, NativeOnlyAFifoInPlaceOfAFileNeverBlocks) {
    const fs::path fifo = folder_ / "prefs.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for reading normally waits until a writer appears, so the reads run on
    // another thread where the test can give up on them. Both ways in are tried: the store's
    // constructor and a plain ReadText.
    auto reading = std::async(std::launch::async, [&] {
        PreferencesStore store(fifo);
        return files::ReadText(fifo).has_value() || store.HasKey("a");
    });
    const bool finished = reading.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    if (!finished) {
        // Let the stuck reader go, so the test can report rather than hang.
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
    }
    EXPECT_TRUE(finished);
    EXPECT_FALSE(reading.get());
}

TEST_F(StorageTest, StartRemovesOnlyTheTempFilesOfInterruptedWrites) {
    // A name is cleared only if it is a file name the game uses, then .tmp-, digits, a dash and
    // digits up to the end. From data.dat.bak.tmp-4567-89 the ending leaves data.dat.bak, which is
    // in the list given to Set, so it goes. From prefs.json.tmp-1-2.tmp-3-4 it leaves
    // prefs.json.tmp-1-2, which is not, so it stays. The write-check name is cleared without being
    // in that list, and case matters.
    const struct {
        const char* name;
        bool removed;
    } cases[] = {
        {"data.dat.tmp-123-0", true},
        {"data.dat.bak.tmp-4567-89", true},
        {"prefs.json.tmp-1-2", true},
        {".write-check.tmp-77-0", true},
        {"data.dat", false},
        {"data.dat.bak", false},
        {"data.dat.corrupt", false},
        {"notes.tmp-a-1", false},
        {"notes.tmp-1-", false},
        {"notes.tmp-1", false},
        {"notes.tmp-1-2.txt", false},
        {".tmp-1-2", false},
        // The player's own files, named as the game names its temp files.
        {"important.txt.tmp-1-1", false},
        {"old.data.dat.tmp-1-1", false},
        {"data.dat.old.tmp-1-1", false},
        {"data.dat.corrupt.tmp-1-1", false},
        {"prefs.json.tmp-1-2.tmp-3-4", false},
        {"DATA.DAT.tmp-1-1", false},
    };
    for (const auto& c : cases) ASSERT_TRUE(files::WriteText(folder_ / c.name, "x"));
    // Only regular files directly in the folder.
    fs::create_directories(folder_ / "box.tmp-1-2");
    fs::create_directories(folder_ / "sub");
    ASSERT_TRUE(files::WriteText(folder_ / "sub" / "data.dat.tmp-1-2", "x"));
    fs::create_symlink(folder_ / "data.dat", folder_ / "link.tmp-1-2");

    engine::DataFolder::Set(folder_, {"data.dat", "data.dat.bak", "prefs.json"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files::Exists(folder_ / c.name), !c.removed);
    }
    EXPECT_TRUE(fs::is_directory(folder_ / "box.tmp-1-2"));
    EXPECT_TRUE(files::Exists(folder_ / "sub" / "data.dat.tmp-1-2"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "link.tmp-1-2"));
    // The clearing writes one line in all, though four files went.
    EXPECT_EQ(engine::LogBuffer::Lines().size(), 1u);
}

// Native only: there are no folder locks in a browser (flock always succeeds there); a page is
// one game over its own copy of the data folder.
TEST_F(StorageTest, NativeOnlyTempFilesAreLeftAloneWhileAnotherGameRunsOverTheFolder) {
    const fs::path temp = folder_ / "data.dat.tmp-123-0";
    ASSERT_TRUE(files::WriteText(temp, "a write in flight"));
    // Another game over the folder holds it locked, as DataFolder::Set leaves it.
    const int other = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_SH), 0);
    engine::DataFolder::Set(folder_, {"data.dat"});
    EXPECT_TRUE(files::Exists(temp));
    EXPECT_TRUE(engine::LogBuffer::Lines().empty());  // no fault of anyone's

    // Once the other game has ended, the next start clears the folder: the lock this game took
    // at its first start does not stop it.
    ::close(other);
    // Closing the only descriptor of the other game's open dropped its lock, so this call can
    // clear the folder.
    engine::DataFolder::Set(folder_, {"data.dat"});
    EXPECT_FALSE(files::Exists(temp));

    // The lock is held on: a game starting over the folder now leaves its temp files alone.
    const int next = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(next, 0);
    // An exclusive lock is refused while anyone else holds a shared one, so a refusal here shows
    // that Set kept its own. The non-blocking flag turns what would be an endless wait into an
    // error.
    EXPECT_NE(::flock(next, LOCK_EX | LOCK_NB), 0);
    ::close(next);
    EXPECT_EQ(Entries(), Names{});
}

// Native only: two processes. One game clears the folder, held in that moment as long as the
// hook lets it; a second game starts meanwhile and begins a write. Its temp file must outlive
// the other's clearing.
TEST_F(StorageTest, NativeOnlyAGameStartingWhileAnotherClearsTheFolderKeepsItsWrites) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // The child plays the game that clears. It leaves through _exit, which skips destructors and
    // the test's tear-down, so it can't touch the scratch folder that the parent still uses.
    const pid_t clearing = ::fork();
    ASSERT_GE(clearing, 0);
    if (clearing == 0) {
        ::close(ready[0]);
        // The hook tells the parent that clearing is about to start and then holds it there for
        // 600 ms, which gives the parent time to start within that window. If the parent could not
        // be told, exit code 3 makes the test fail.
        engine::data_folder_testing::BeforeClearing([&ready] {
            const bool told = ::write(ready[1], "c", 1) == 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            if (!told) ::_exit(3);
        });
        engine::DataFolder::Set(folder_, {"data.dat"});
        ::_exit(0);
    }
    ::close(ready[1]);
    char clearing_now = 0;
    // Waits for the child's byte. The parent has closed its own copy of the write end, so if the
    // child dies first this read returns 0 and the test fails rather than hangs.
    ASSERT_EQ(::read(ready[0], &clearing_now, 1), 1);
    ::close(ready[0]);

    engine::DataFolder::Set(folder_, {"data.dat"});
    // The name matches what the child clears, so the file survives only if Set above did not
    // return while the clearing could still reach it.
    const fs::path temp = folder_ / ("data.dat.tmp-" + std::to_string(::getpid()) + "-0");
    ASSERT_TRUE(files::WriteText(temp, "a write in flight"));

    int status = 0;
    // The child has to be finished before the last check, or the file might be seen before the
    // clearing got to it.
    ASSERT_EQ(::waitpid(clearing, &status, 0), clearing);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(files::Exists(temp));
}

// Copies a hand or a crash left out of order (a gap in the ages) are never written over.
TEST_F(StorageTest, SettingAsideKeepingAllNeverDeletesACopy) {
    // CorruptPath gives save.corrupt for age 0 and save.corrupt.1 for age 1. Setting aside moves
    // age 0 into the free place at age 1 and puts the broken file at age 0; the copy at age 2 need
    // not move.
    const fs::path file = folder_ / "save";
    ASSERT_TRUE(files::WriteText(files::CorruptPath(file, 0), "newest"));
    ASSERT_TRUE(files::WriteText(files::CorruptPath(file, 2), "after a gap"));
    ASSERT_TRUE(files::WriteText(file, "broken"));
    EXPECT_TRUE(files::SetAsideKeepingAll(file));
    EXPECT_EQ(Entries(), (Names{"save.corrupt", "save.corrupt.1", "save.corrupt.2"}));
    EXPECT_EQ(files::ReadText(files::CorruptPath(file, 0)), "broken");
    EXPECT_EQ(files::ReadText(files::CorruptPath(file, 1)), "newest");
    EXPECT_EQ(files::ReadText(files::CorruptPath(file, 2)), "after a gap");
    // With no file to set aside the copies are not shifted either, so a repeated call does not age
    // them.
    EXPECT_FALSE(files::SetAsideKeepingAll(file));  // nothing there to set aside
    EXPECT_EQ(Entries(), (Names{"save.corrupt", "save.corrupt.1", "save.corrupt.2"}));
}

TEST_F(StorageTest, RenameReplacesTheTarget) {
    ASSERT_TRUE(files::WriteText(folder_ / "a", "from"));
    ASSERT_TRUE(files::WriteText(folder_ / "b", "to"));
    EXPECT_TRUE(files::Rename(folder_ / "a", folder_ / "b"));
    EXPECT_EQ(files::ReadText(folder_ / "b"), "from");
    EXPECT_EQ(Entries(), Names{"b"});
    EXPECT_FALSE(files::Rename(folder_ / "a", folder_ / "c"));
}

TEST_F(StorageTest, DataFolderComesFromTheEnvironmentAndIsCreated) {
    // The game's own variable wins and is used as it stands. XDG_DATA_HOME comes next, with the
    // game's folder added, but a relative path there is passed over in favour of the home folder.
    const struct {
        const char* dataDir;
        const char* xdg;
        const char* home;
        fs::path expected;
    } cases[] = {
        {"/d/x", "/xdg", "/h", "/d/x"},
        {nullptr, "/xdg", "/h", "/xdg/brindlemoor"},
        {"", "relative", "/h", "/h/.local/share/brindlemoor"},
        {nullptr, nullptr, "/h", "/h/.local/share/brindlemoor"},
    };
    // Copies the value, since later changes to the environment may invalidate the pointer getenv
    // gave. No value means the variable was not set, which is put back by unsetting it.
    const auto saved = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto set = [](const char* name, const char* value) {
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    };
    const char* names[] = {"BRINDLEMOOR_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    std::optional<std::string> old[3];
    for (int i = 0; i < 3; ++i) old[i] = saved(names[i]);
    for (const auto& c : cases) {
        set(names[0], c.dataDir);
        set(names[1], c.xdg);
        set(names[2], c.home);
        // An EXPECT, not an ASSERT: a failed ASSERT would return before the loop below restores
        // the environment for the rest of the process.
        EXPECT_EQ(engine::DataFolder::Default(), c.expected);
    }
    for (int i = 0; i < 3; ++i) set(names[i], old[i] ? old[i]->c_str() : nullptr);

    const fs::path nested = folder_ / "a" / "b";
    // Set creates the folders above its target too: neither a nor b exists before.
    engine::DataFolder::Set(nested);
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_EQ(engine::DataFolder::Get(), nested);
}

TEST_F(StorageTest, AFolderThatTakesNoFileIsToldWhy) {
    ASSERT_TRUE(files::WriteText(folder_ / "file", "x"));
    EXPECT_NE(engine::DataFolder::WriteProblem(folder_ / "file").find("is no folder"),
              std::string::npos);
    EXPECT_NE(engine::DataFolder::WriteProblem(folder_ / "missing").find("is no folder"),
              std::string::npos);
    // As a read-only folder answers; permissions alone would not stop a root user.
    files::testing::FailNext(files::testing::Operation::Open, EACCES);
    const std::string refused = engine::DataFolder::WriteProblem(folder_);
    EXPECT_NE(refused.find("cannot be written"), std::string::npos) << refused;
    EXPECT_NE(refused.find("Permission denied"), std::string::npos) << refused;
    // The forced refusal was used up by the check before, so the same folder now passes, and
    // passing is an empty text.
    EXPECT_EQ(engine::DataFolder::WriteProblem(folder_), "");
    EXPECT_EQ(Entries(), Names{"file"}) << "the check leaves nothing behind";
}

TEST_F(StorageTest, PreferencesSurviveANewStoreKeepingTheirTypes) {
    const fs::path file = folder_ / "prefs.json";
    {
        PreferencesStore store(file);
        EXPECT_FALSE(store.IsDirty());
        store.SetInt("level", -7);
        store.SetFloat("volume", 1.0f);
        // 0.1 has no exact binary form, so the exact comparison after reloading needs enough
        // digits in the file to give back the same float.
        store.SetFloat("fine", 0.1f);
        store.SetString("name", "Brün \"B\"");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        EXPECT_TRUE(store.IsDirty());
        ASSERT_TRUE(store.Flush());
        EXPECT_FALSE(store.IsDirty());
    }
    // A second store has only the file to go by, so what it returns is what Flush wrote.
    PreferencesStore store(file);
    EXPECT_EQ(store.GetInt("level"), -7);
    EXPECT_EQ(store.GetFloat("volume"), 1.0f);
    EXPECT_EQ(store.GetInt("volume", 42), 42);  // a float 1 stays a float
    EXPECT_EQ(store.GetFloat("fine"), 0.1f);
    EXPECT_EQ(store.GetString("name"), "Brün \"B\"");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_FALSE(store.IsDirty());
    store.SetInt("level", -7);
    EXPECT_FALSE(store.IsDirty());  // an unchanged value costs no write

    store.DeleteAll();
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(PreferencesStore(file).HasKey("level"));
}

// Values are not converted between types: the integer 5 is not read as a float, nor the string "7"
// as a number. Each default differs from the stored value, so a conversion would show.
TEST_F(StorageTest, PreferenceReadAsAnotherTypeGivesTheDefault) {
    PreferencesStore store(folder_ / "prefs.json");
    store.SetInt("i", 5);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "7");
    EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("i", "def"), "def");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetString("f", "def"), "def");
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(store.GetInt("missing", 9), 9);
    // Setting a key under another type replaces the old value; a key does not hold one value for
    // each type.
    store.SetString("i", "now a string");
    EXPECT_EQ(store.GetInt("i", -1), -1);
    EXPECT_EQ(store.GetString("i"), "now a string");
}

TEST_F(StorageTest, BrokenPreferencesAreKeptAsideAndTreatedAsEmpty) {
    const fs::path file = folder_ / "prefs.json";
    // Among the faults are a top level that is no object, a value without its type, a fraction
    // given as an int, an unknown type, two types for one key and a string that is not valid
    // UTF-8.
    for (const std::string broken :
         {"", "not json", "[1,2]", R"({"a":3})", R"({"a":{"int":1.5}})", R"({"a":{"bool":true}})",
          R"({"a":{"int":1,"float":2}})", "{\"a\":{\"string\":\"\xFF\"}}"}) {
        SCOPED_TRACE(broken);
        ASSERT_TRUE(files::WriteText(file, broken));
        engine::LogBuffer::Clear();
        PreferencesStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_FALSE(store.IsDirty());
        // The += works on a temporary copy of the path and appends to the file name itself, where
        // / would add a folder level. The move has already happened in the store's constructor,
        // since nothing here calls Flush.
        EXPECT_EQ(files::ReadText(fs::path(file) += ".corrupt"), broken);
        EXPECT_FALSE(files::Exists(file));
        ASSERT_EQ(engine::LogBuffer::Lines().size(), 1u);
        EXPECT_NE(engine::LogBuffer::Lines()[0].find("broken"), std::string::npos);
    }
}

// Writes two more broken files than are kept, so the two oldest must drop out. If three were kept,
// numbers 0 to 4 would be written, 4 would lie in .corrupt, 3 in .corrupt.1 and 2 in .corrupt.2.
TEST_F(StorageTest, TheLastFewBrokenPreferencesAreAllKept) {
    const fs::path file = folder_ / "prefs.json";
    for (int i = 0; i < files::kKeptCorruptCopies + 2; ++i) {
        ASSERT_TRUE(files::WriteText(file, "broken " + std::to_string(i)));
        PreferencesStore store(file);
    }
    const int newest = files::kKeptCorruptCopies + 1;
    EXPECT_EQ(files::ReadText(folder_ / "prefs.json.corrupt"), "broken " + std::to_string(newest));
    Names expected = {"prefs.json.corrupt"};
    for (int age = 1; age < files::kKeptCorruptCopies; ++age) {
        const std::string name = "prefs.json.corrupt." + std::to_string(age);
        EXPECT_EQ(files::ReadText(folder_ / name), "broken " + std::to_string(newest - age));
        expected.push_back(name);
    }
    // Entries sorts names as text, which agrees with the order of ages only while they have one
    // digit.
    EXPECT_EQ(Entries(), expected);
}

TEST_F(StorageTest, PreferencesTheSystemCannotReadAreNeverWrittenOver) {
    const fs::path file = folder_ / "prefs.json";
    {
        PreferencesStore store(file);
        store.SetInt("music", 1);
        ASSERT_TRUE(store.Flush());
    }
    const std::optional<std::string> before = files::ReadText(file);
    // Armed after the content was noted above, as that read would have used the failure up.
    files::testing::FailNext(Operation::Read, EIO);
    PreferencesStore store(file);
    ASSERT_EQ(engine::LogBuffer::Lines().size(), 1u);
    EXPECT_NE(engine::LogBuffer::Lines()[0].find("cannot be read"), std::string::npos);
    EXPECT_FALSE(store.HasKey("music"));
    store.SetInt("music", 0);
    // No failure is armed any more, so this refusal comes from the store itself: it remembers that
    // it could not read the file. Writing now would replace good preferences with only what was
    // set since. For the same reason the file is not set aside as broken.
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(files::ReadText(file), before);
    EXPECT_EQ(Entries(), Names{"prefs.json"});
    EXPECT_EQ(PreferencesStore(file).GetInt("music"), 1);
}

TEST_F(StorageTest, FailedFlushStaysDirtyAndRetries) {
    const fs::path file = folder_ / "prefs.json";
    PreferencesStore store(file);
    store.SetInt("coins", 10);
    files::testing::FailNextSync();
    EXPECT_FALSE(store.Flush());
    // The store stays dirty until a write succeeds, and that is what lets the second Flush write
    // the same change without another Set call.
    EXPECT_TRUE(store.IsDirty());
    EXPECT_FALSE(files::Exists(file));
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(PreferencesStore(file).GetInt("coins"), 10);
}

TEST_F(StorageTest, PlayerPrefsForwardsToTheBoundStoreOnly) {
    // With no store bound, changes are dropped, reads give the default and Save reports failure.
    PlayerPrefs::Bind(nullptr);
    PlayerPrefs::SetInt("x", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("x", 3), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    EXPECT_FALSE(PlayerPrefs::Save());

    const fs::path file = folder_ / "prefs.json";
    PreferencesStore store(file);
    PlayerPrefs::Bind(&store);
    PlayerPrefs::SetInt("x", 1);
    PlayerPrefs::SetFloat("y", 0.5f);
    PlayerPrefs::SetString("z", "zed");
    EXPECT_EQ(store.GetInt("x"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("y"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("z"), "zed");
    PlayerPrefs::DeleteKey("x");
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    ASSERT_TRUE(PlayerPrefs::Save());
    // Pins the format on disk: each key holds an object whose one member names the type. The
    // deleted x is absent.
    EXPECT_EQ(files::ReadText(file), R"({"y":{"float":0.5},"z":{"string":"zed"}})");
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("y"));
}

}  // namespace

namespace engine {
namespace {

// The worlds live in separate scopes, so the first is gone before the second opens the folder. The
// defaults passed to the second differ from the saved values, so preferences that failed to load
// would show.
TEST(PreferencesWorldTest, PreferencesSurviveANewWorldOverTheSameFolder) {
    const ScratchFolder folder("brindlemoor-prefs-world");
    {
        World world{WorldOptions{.seed = 1, .data_dir = folder.path(), .echo_log = false}};
        PlayerPrefs::SetInt("IsSoundOn", 0);
        PlayerPrefs::SetFloat("MusicMount", 0.25f);
        world.Tick(1.0f / 60);  // written at the end of the frame that changed them
    }
    {
        World world{WorldOptions{.seed = 1, .data_dir = folder.path(), .echo_log = false}};
        EXPECT_EQ(PlayerPrefs::GetInt("IsSoundOn", 1), 0);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MusicMount", 1), 0.25f);
    }
}

}  // namespace
}  // namespace engine

// This test is outside the fixture, so it quiets and clears the log and stops the forced failures
// itself.
TEST(PreferencesSystemTest, AFailedWriteIsTriedAgainWithTheNextChangeNotEveryFrame) {
    engine::LogBuffer::SetEcho(false);
    engine::LogBuffer::Clear();
    ScratchFolder scratch{"brindlemoor-prefs-retry"};
    const fs::path file = scratch.path() / "prefs.json";
    const auto failures = [] {
        const auto& lines = engine::LogBuffer::Lines();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("preferences not saved") != std::string::npos;
        });
    };
    {
        engine::PreferencesSystem system(scratch.path());
        // Armed after the system is constructed, so its first reading of the folder is not
        // affected. From the first operation on, each one fails with a full disk until
        // StopFailing.
        files::testing::FailOperation(1, ENOSPC, /*from_then_on=*/true);
        PlayerPrefs::SetInt("volume", 3);
        // A retry on each frame would log five failures here. Only the first frame tries, because
        // no preference changes after it.
        for (int frame = 0; frame < 5; ++frame) system.EndOfFrame();
        EXPECT_EQ(failures(), 1) << "one try for one change";

        PlayerPrefs::SetInt("volume", 4);
        system.EndOfFrame();
        system.EndOfFrame();
        EXPECT_EQ(failures(), 2) << "a new change is tried again";

        files::testing::StopFailing();
        PlayerPrefs::SetInt("volume", 5);
        system.EndOfFrame();
        // The disk takes writes again, so the new change is saved and the count of failures stays
        // at two.
        EXPECT_EQ(failures(), 2);
    }
    EXPECT_EQ(PreferencesStore(file).GetInt("volume"), 5) << "once the disk takes it, it lands";
    files::testing::StopFailing();
}
