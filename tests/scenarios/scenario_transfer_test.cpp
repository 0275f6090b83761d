// `export` and `import` through the real binary: a file that is no save changes nothing and
// says why, an odd one is fitted as any save is, and a save taken out and back plays the same.
#include <fstream>
#include <map>
#include <string>

#include "tests/scenarios/scenario_support.h"

namespace scenario {
namespace {

class TransferTest : public ScenarioTest {
  protected:
    // A save of a game played a while, in Path("data").
    void PlayAWhile() { RunAndDump("--seed 4 --seconds 120", "played.json"); }
    RunResult Transfer(const std::string& command, const fs::path& file,
                       const std::string& folder = "data") const {
        return RunBinary(command + " '" + file.string() + "' --data-dir '" + Path(folder).string() +
                         "'");
    }
    // Every file in the data folder with its text.
    std::map<std::string, std::string> Folder(const std::string& folder = "data") const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(Path(folder)))
            files[entry.path().filename().string()] = ReadText(entry.path());
        return files;
    }
};

struct HostileFile {
    const char* name;
    std::string text;  // the file's text; empty: a folder in its place
    const char* message;
};

class TransferRefuses : public TransferTest, public testing::WithParamInterface<HostileFile> {};

TEST_P(TransferRefuses, AFileThatIsNoSaveChangingNothing) {
    PlayAWhile();
    const auto before = Folder();
    const fs::path file = Path("import.json");
    if (GetParam().text.empty())
        fs::create_directory(file);
    else
        std::ofstream(file, std::ios::binary) << GetParam().text;
    const RunResult result = Transfer("import", file);
    EXPECT_NE(result.exit_code, 0) << result.output;
    EXPECT_NE(result.output.find(GetParam().message), std::string::npos) << result.output;
    EXPECT_EQ(Folder(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TransferRefuses,
    testing::Values(HostileFile{"NotJson", "\x89PNG\r\n\x1a\n", "not a JSON object"},
                    HostileFile{"Array", "[1,2,3]", "not a JSON object"},
                    HostileFile{"Settings", R"({"music":false,"language":"en"})",
                                "none of a save's values"},
                    HostileFile{"TooLarge", std::string(5 * 1024 * 1024, '{'), "too large"},
                    HostileFile{"Folder", "", "is no file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransferTest, ImportFitsOddValuesKeepsTheSaveItReplacesAndPlays) {
    PlayAWhile();
    const std::string played = ReadText(Path("data/data.dat"));
    std::ofstream(Path("odd.json"))
        << R"({"Coin":-50,"Diamond":1e12,"level_process":3,"weapons":[2,"two",2],"extra":[[]]})";
    const RunResult result = Transfer("import", Path("odd.json"));
    ASSERT_EQ(result.exit_code, 0) << result.output;
    EXPECT_NE(result.output.find("level 3, 0 coins, 2147483647 gems; weapons 2 items"),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("data.dat.before-import-1"), std::string::npos) << result.output;
    EXPECT_EQ(ReadText(Path("data/data.dat.before-import-1")), played);

    const Json dump = RunAndDump("--seconds 1");
    EXPECT_EQ(dump["user_data"]["level_process"], 3);
    EXPECT_EQ(dump["user_data"]["Diamond"], 2147483647);
}

TEST_F(TransferTest, ExportThenImportElsewherePlaysTheSame) {
    const RunResult none = Transfer("export", Path("save.json"));
    EXPECT_NE(none.exit_code, 0) << none.output;
    EXPECT_NE(none.output.find("no save yet"), std::string::npos) << none.output;

    PlayAWhile();
    const RunResult exported = Transfer("export", Path("save.json"));
    ASSERT_EQ(exported.exit_code, 0) << exported.output;
    EXPECT_NE(exported.output.find("exported to"), std::string::npos) << exported.output;
    const RunResult imported = Transfer("import", Path("save.json"), "other");
    ASSERT_EQ(imported.exit_code, 0) << imported.output;
    EXPECT_NE(imported.output.find("no save to keep"), std::string::npos) << imported.output;

    const Json here = RunAndDump("--seed 9 --seconds 30", "here.json");
    const RunResult there = Run("--data-dir '" + Path("other").string() + "' --dump '" +
                                Path("there.json").string() + "' --seed 9 --seconds 30");
    ASSERT_EQ(there.exit_code, 0) << there.output;
    EXPECT_EQ(here, ReadJson(Path("there.json")));
}

}  // namespace
}  // namespace scenario
