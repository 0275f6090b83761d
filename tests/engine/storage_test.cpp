// Files, the crash-safe replace and typed preferences, each test in its own temp folder.
// Tests run as root on CI, where permissions stop nothing, so failures are also forced directly.
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/player_prefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using engine::PreferencesStore;
namespace files = engine::files;

class StorageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        static int counter = 0;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / ("brindlemoor-" + std::to_string(::getpid()) + "-" +
                                               std::to_string(counter++) + "-" + info->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        engine::LogBuffer::SetEcho(false);
        engine::LogBuffer::Clear();
    }
    void TearDown() override {
        PlayerPrefs::Bind(nullptr);
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder_);
    }

    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

using Names = std::vector<std::string>;

TEST_F(StorageTest, ReadWriteExistsDelete) {
    const fs::path file = folder_ / "a.txt";
    EXPECT_FALSE(files::Exists(file));
    EXPECT_EQ(files::ReadText(file), std::nullopt);
    EXPECT_EQ(files::ReadText(folder_), std::nullopt);  // a folder is not a text
    const std::string binary("line\n\0\xFF", 7);
    ASSERT_TRUE(files::WriteText(file, binary));
    EXPECT_TRUE(files::Exists(file));
    EXPECT_EQ(files::ReadText(file), binary);
    EXPECT_TRUE(files::Delete(file));
    EXPECT_FALSE(files::Exists(file));
    EXPECT_TRUE(files::Delete(file));
    EXPECT_FALSE(files::WriteText(folder_ / "missing" / "a.txt", "x"));
}

TEST_F(StorageTest, AtomicWriteReplacesContentAndLeavesNoTempFile) {
    const fs::path file = folder_ / "save.json";
    std::string error;
    ASSERT_TRUE(files::WriteFileAtomic(file, "first", &error)) << error;
    ASSERT_TRUE(files::WriteFileAtomic(file, "second, longer", &error)) << error;
    ASSERT_TRUE(files::WriteFileAtomic(file, "", &error)) << error;
    EXPECT_EQ(files::ReadText(file), "");
    ASSERT_TRUE(files::WriteFileAtomic(file, "last"));
    EXPECT_EQ(files::ReadText(file), "last");
    EXPECT_EQ(Entries(), Names{"save.json"});
}

TEST_F(StorageTest, FailedAtomicWriteKeepsTheOldFileWhole) {
    const fs::path file = folder_ / "save.json";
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
        {"folder is read-only",
         [&] {
             fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
             return file;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.rootIgnoresIt && ::geteuid() == 0) continue;
        ASSERT_TRUE(files::WriteFileAtomic(file, "old and whole"));
        const fs::path target = c.arrange();
        const Names before = Entries();

        std::string error;
        EXPECT_FALSE(files::WriteFileAtomic(target, "new", &error));
        EXPECT_FALSE(error.empty());
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
        EXPECT_EQ(files::ReadText(file), "old and whole");
        EXPECT_EQ(Entries(), before);
        if (fs::is_directory(target)) {
            EXPECT_TRUE(fs::exists(target / "inside"));
        }
    }
    // The forced failure is used up: the next write goes through.
    EXPECT_TRUE(files::WriteFileAtomic(file, "new"));
    EXPECT_EQ(files::ReadText(file), "new");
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
        EXPECT_EQ(engine::DataFolder::Default(), c.expected);
    }
    for (int i = 0; i < 3; ++i) set(names[i], old[i] ? old[i]->c_str() : nullptr);

    const fs::path nested = folder_ / "a" / "b";
    engine::DataFolder::Set(nested);
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_EQ(engine::DataFolder::Get(), nested);
}

TEST_F(StorageTest, PreferencesSurviveANewStoreKeepingTheirTypes) {
    const fs::path file = folder_ / "prefs.json";
    {
        PreferencesStore store(file);
        EXPECT_FALSE(store.IsDirty());
        store.SetInt("level", -7);
        store.SetFloat("volume", 1.0f);
        store.SetFloat("fine", 0.1f);
        store.SetString("name", "Brün \"B\"");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        EXPECT_TRUE(store.IsDirty());
        ASSERT_TRUE(store.Flush());
        EXPECT_FALSE(store.IsDirty());
    }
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
    store.SetString("i", "now a string");
    EXPECT_EQ(store.GetInt("i", -1), -1);
    EXPECT_EQ(store.GetString("i"), "now a string");
}

TEST_F(StorageTest, BrokenPreferencesAreKeptAsideAndTreatedAsEmpty) {
    const fs::path file = folder_ / "prefs.json";
    for (const std::string broken :
         {"", "not json", "[1,2]", R"({"a":3})", R"({"a":{"int":1.5}})", R"({"a":{"bool":true}})",
          R"({"a":{"int":1,"float":2}})", "{\"a\":{\"string\":\"\xFF\"}}"}) {
        SCOPED_TRACE(broken);
        ASSERT_TRUE(files::WriteText(file, broken));
        engine::LogBuffer::Clear();
        PreferencesStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_FALSE(store.IsDirty());
        EXPECT_EQ(files::ReadText(fs::path(file) += ".corrupt"), broken);
        EXPECT_FALSE(files::Exists(file));
        ASSERT_EQ(engine::LogBuffer::Lines().size(), 1u);
        EXPECT_NE(engine::LogBuffer::Lines()[0].find("broken"), std::string::npos);
    }
}

TEST_F(StorageTest, FailedFlushStaysDirtyAndRetries) {
    const fs::path file = folder_ / "prefs.json";
    PreferencesStore store(file);
    store.SetInt("coins", 10);
    files::testing::FailNextSync();
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.IsDirty());
    EXPECT_FALSE(files::Exists(file));
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(PreferencesStore(file).GetInt("coins"), 10);
}

TEST_F(StorageTest, PlayerPrefsForwardsToTheBoundStoreOnly) {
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
    EXPECT_EQ(files::ReadText(file), R"({"y":{"float":0.5},"z":{"string":"zed"}})");
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("y"));
}

}  // namespace

namespace engine {
namespace {

TEST(PreferencesWorldTest, PreferencesSurviveANewWorldOverTheSameFolder) {
    const auto folder = std::filesystem::temp_directory_path() / "brindlemoor-prefs-world";
    std::filesystem::remove_all(folder);
    {
        World world{WorldOptions{.seed = 1, .data_dir = folder, .echo_log = false}};
        PlayerPrefs::SetInt("IsSoundOn", 0);
        PlayerPrefs::SetFloat("MusicMount", 0.25f);
        world.Tick(1.0f / 60);  // written at the end of the frame that changed them
    }
    {
        World world{WorldOptions{.seed = 1, .data_dir = folder, .echo_log = false}};
        EXPECT_EQ(PlayerPrefs::GetInt("IsSoundOn", 1), 0);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MusicMount", 1), 0.25f);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
