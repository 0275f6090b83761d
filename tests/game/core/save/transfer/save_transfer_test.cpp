// Export and import of a save: what counts as a save, what a summary says, and that every save
// an import replaces is kept.
#include "game/core/save/transfer/save_transfer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "game/core/save/save_game.h"
#include "tests/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as given, so the tests can compare files exactly. The stream is a
// temporary that closes at the end of the statement, so the text is on disk before the next call
// reads it.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}
// A file that cannot be opened gives an empty string and no error, so a copy that is missing shows
// up as a failed comparison.
std::string ReadBack(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct NoSaveCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::string text;  // written as the file; empty: the file is made a folder
    // A part of the expected message, looked up with find, so the wording around it may change.
    const char* error;
};

class ReadImportRefuses : public testing::TestWithParam<NoSaveCase> {};

TEST_P(ReadImportRefuses, AFileThatIsNoSave) {
    const ScratchFolder dir("transfer-refuse");
    const fs::path file = dir / "in.json";
    if (GetParam().text.empty())
        fs::create_directory(file);
    else
        WriteFile(file, GetParam().text);
    const auto reading = ReadImport(file);
    EXPECT_FALSE(reading);
    EXPECT_NE(reading.error.find(GetParam().error), std::string::npos) << reading.error;
}

// OtherObject has "coin" in lower case and "Coin" one level down, so a key counts only in its
// exact case and at the top level. TooLarge is one byte over the limit and all spaces, which is no
// JSON either: its message shows that the size is judged before the content.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadImportRefuses,
    testing::Values(NoSaveCase{"NotJson", "level 12, lots of coins", "not a JSON object"},
                    NoSaveCase{"Array", R"([{"Coin":5}])", "not a JSON object"},
                    NoSaveCase{"EmptyObject", "{}", "none of a save's values"},
                    NoSaveCase{"OtherObject", R"({"music":true,"coin":5,"x":{"Coin":5}})",
                               "none of a save's values"},
                    NoSaveCase{"TooLarge", std::string(engine::files::kMaxReadBytes + 1, ' '),
                               "too large"},
                    NoSaveCase{"Folder", "", "is no file"}),
    [](const auto& info) { return std::string(info.param.name); });

// The level as the game will read it against its data; the rest as the save reads it.
TEST(ReadImport, FitsOddValuesAsAnySaveAndSummarizesThem) {
    const ScratchFolder dir("transfer-fit");
    const fs::path file = dir / "in.json";
    // Each value bends in its own way: level -4 becomes 1, 12.7 coins are cut to 12, the text
    // "many" counts as 0 gems, and "x" drops out of weapons, leaving 2 items.
    WriteFile(file, R"({"level_process":-4,"Coin":12.7,"Diamond":"many","weapons":[3,"x",4],)"
                    R"("shield_box":[1],"unknown":1})");
    const auto reading = ReadImport(file);
    ASSERT_TRUE(reading) << reading.error;
    EXPECT_EQ(reading.value->progress.Coin, 12);
    // Odd values do not refuse the import, but fitted must not stay empty when there were some.
    EXPECT_FALSE(reading.value->fitted.empty());
    EXPECT_EQ(DescribeSummary(reading.value->summary),
              "level 1, 12 coins, 0 gems; weapons 2 items 0 boxes, armor 0 items 0 boxes, "
              "trinkets 0 items 0 boxes, shields 0 items 1 box");
}

TEST(ImportSave, KeepsEveryReplacedSaveAsANewCopy) {
    const ScratchFolder dir("transfer-copies");
    const fs::path save = dir / "data.dat";
    WriteFile(save, R"({"Coin":1})");
    WriteFile(dir / "first.json", R"({"Coin":2})");
    WriteFile(dir / "second.json", R"({"Coin":3})");

    const auto first = ImportSave(dir.path(), *ReadImport(dir / "first.json").value);
    ASSERT_TRUE(first) << first.error;
    EXPECT_EQ(*first.value, dir / "data.dat.before-import-1");
    // Taken now because the second import overwrites data.dat. These exact bytes must turn up in
    // copy 2, whatever form the import writes them in.
    const std::string first_import = ReadBack(save);
    const auto second = ImportSave(dir.path(), *ReadImport(dir / "second.json").value);
    ASSERT_TRUE(second) << second.error;
    EXPECT_EQ(*second.value, dir / "data.dat.before-import-2");

    EXPECT_EQ(ReadBack(dir / "data.dat.before-import-1"), R"({"Coin":1})");
    EXPECT_EQ(ReadBack(dir / "data.dat.before-import-2"), first_import);
    const auto now = ReadImport(save);
    ASSERT_TRUE(now);
    EXPECT_EQ(now.value->progress.Coin, 3);
}

TEST(ImportSave, KeepsTheBackupWhenTheSaveIsGoneAndNothingWhenNeitherIsThere) {
    const ScratchFolder dir("transfer-backup");
    WriteFile(dir / "in.json", R"({"Coin":2})");
    const ImportReading reading = *ReadImport(dir / "in.json").value;
    // With neither data.dat nor a backup there is nothing to keep: the import still succeeds, and
    // the path it returns is empty.
    const auto none = ImportSave(dir.path(), reading);
    ASSERT_TRUE(none) << none.error;
    EXPECT_TRUE(none.value->empty());

    // The import above wrote data.dat, so it has to go before the backup is the only save left to
    // keep.
    fs::remove(dir / "data.dat");
    WriteFile(dir / "data.dat.bak", R"({"Coin":7})");
    const auto kept = ImportSave(dir.path(), reading);
    ASSERT_TRUE(kept) << kept.error;
    EXPECT_EQ(ReadBack(*kept.value), R"({"Coin":7})");
}

TEST(ImportSave, ReplacesNothingWhenTheSaveCannotBeKept) {
    const ScratchFolder dir("transfer-unkept");
    WriteFile(dir / "data.dat", R"({"Coin":1})");
    WriteFile(dir / "in.json", R"({"Coin":2})");
    const ImportReading reading = *ReadImport(dir / "in.json").value;
    // A folder in the first copy's place is passed by; a copy that cannot be put in place stops it.
    fs::create_directory(dir / "data.dat.before-import-1");
    // Armed only after the files and the reading are ready, so that the failed rename falls inside
    // ImportSave.
    engine::files::testing::FailNext(engine::files::testing::Operation::Rename, EIO);
    const auto refused = ImportSave(dir.path(), reading);
    // Disarmed before the checks, so that no failure left over reaches later file work.
    engine::files::testing::StopFailing();
    EXPECT_FALSE(refused);
    // The 2 in the name shows that the folder at 1 counted as a taken place and was not
    // overwritten.
    EXPECT_NE(refused.error.find("data.dat.before-import-2"), std::string::npos) << refused.error;
    EXPECT_EQ(ReadBack(dir / "data.dat"), R"({"Coin":1})");
}

TEST(ImportSave, TheCopiesOutliveTheStartUpClearing) {
    const ScratchFolder dir("transfer-clearing");
    WriteFile(dir / "data.dat", R"({"Coin":1})");
    WriteFile(dir / "in.json", R"({"Coin":2})");
    const auto kept = ImportSave(dir.path(), *ReadImport(dir / "in.json").value);
    ASSERT_TRUE(kept) << kept.error;
    // The copy is already in the folder when both calls run. Had either removed it, ReadBack would
    // return an empty string.
    engine::DataFolder::Set(dir.path(), SaveGame::FileNames());
    engine::files::SetAsideKeepingAll(dir / "data.dat");
    EXPECT_EQ(ReadBack(*kept.value), R"({"Coin":1})");
}

// The three exports share one folder and build on each other: no save, then only a backup, then
// both.
TEST(ExportSave, WritesTheSaveAStartGoesOnFromAsItIsAndRefusesAFolderWithoutOne) {
    const ScratchFolder dir("transfer-export");
    const auto missing = ExportSave(dir.path(), dir / "out.json");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("no save yet"), std::string::npos) << missing.error;
    EXPECT_FALSE(fs::exists(dir / "out.json"));

    WriteFile(dir / "data.dat.bak", R"({"Coin":3})");
    const auto backup = ExportSave(dir.path(), dir / "out.json");
    ASSERT_TRUE(backup) << backup.error;
    EXPECT_EQ(ReadBack(dir / "out.json"), R"({"Coin":3})");

    // With both files there, data.dat wins over the backup, and the out.json of the export before
    // is replaced: Coin goes from 3 to 4.
    WriteFile(dir / "data.dat", R"({"Coin":4,"level_process":9})");
    const auto exported = ExportSave(dir.path(), dir / "out.json");
    ASSERT_TRUE(exported) << exported.error;
    EXPECT_EQ(exported.value->level, 9);
    EXPECT_EQ(ReadBack(dir / "out.json"), R"({"Coin":4,"level_process":9})");
}

struct NamedDay {
    // Counted from the start of 1970 in UTC; negative values lie before it.
    int64_t seconds;
    const char* name;
};

TEST(ExportFileName, IsTheDayInUtcIncludingLeapDaysAndTheLastSecondOfADay) {
    // 1798761599 and 1798761600 are one second apart and fall in different years. For -1 the day
    // must round down: cutting -1 / 86400 towards zero would give day 0, 19700101, instead of
    // 19691231.
    for (const NamedDay& day : {NamedDay{0, "brindlemoor-save-19700101.json"},
                                NamedDay{951782400, "brindlemoor-save-20000229.json"},
                                NamedDay{1798761599, "brindlemoor-save-20261231.json"},
                                NamedDay{1798761600, "brindlemoor-save-20270101.json"},
                                NamedDay{-1, "brindlemoor-save-19691231.json"}})
        EXPECT_EQ(ExportFileName(day.seconds), day.name) << day.seconds;
}

TEST(ChosenPath, PutsTildeAndRelativePathsInHomeAndLeavesTheRestAsWritten) {
    const fs::path home = "/home/player";
    EXPECT_EQ(ChosenPath("~", home), home);
    // The slash after the tilde must go before joining, since a path joined with an absolute one
    // drops home and would leave /saves/a.json.
    EXPECT_EQ(ChosenPath("~/saves/a.json", home), home / "saves/a.json");
    EXPECT_EQ(ChosenPath("a.json", home), home / "a.json");
    EXPECT_EQ(ChosenPath("/tmp/a.json", home), fs::path("/tmp/a.json"));
    // Only a path: nothing of it is run or expanded further.
    EXPECT_EQ(ChosenPath("~other/$(rm -rf x).json", home), home / "~other/$(rm -rf x).json");
}

}  // namespace
