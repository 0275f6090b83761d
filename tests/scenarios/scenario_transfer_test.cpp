// `export` and `import` through the real binary: a file that is no save changes nothing and
// says why, an odd one is fitted as any save is, and a save taken out and back plays the same.
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "tests/scenarios/scenario_support.h"

namespace scenario {
namespace {

// Shares the steps of the transfer tests: a real run fills the data folder, a command or the
// settings panel then takes a file in or out, and the folder's bytes, the program's output or a
// later dump show what changed. The order matters: PlayAWhile comes first wherever a test needs a
// save to keep or replace, and anything compared later is read before the transfer, since an
// import rewrites data.dat in place.
class TransferTest : public ScenarioTest {
  protected:
    // A save of a game played a while, in Path("data").
    void PlayAWhile() { RunAndDump("--seed 4 --seconds 120", "played.json"); }
    // Goes through RunBinary and not Run, because export and import are commands of their own and
    // must not get the run command, its advertisement switch or the tutorial option. The single
    // quotes keep each path one word for the shell.
    RunResult Transfer(const std::string& command, const fs::path& file,
                       const std::string& folder = "data") const {
        return RunBinary(command + " '" + file.string() + "' --data-dir '" + Path(folder).string() +
                         "'");
    }
    // Every file in the data folder with its text.
    std::map<std::string, std::string> Folder(const std::string& folder = "data") const {
        // The map sorts by file name, so two snapshots compare equal whatever order the directory
        // is walked in. A file added, removed or altered by a single byte makes them differ.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(Path(folder)))
            files[entry.path().filename().string()] = ReadText(entry.path());
        return files;
    }
};

// One case of a refused import; the name becomes the test's suffix, so it has to be unique and
// made of letters and digits.
struct HostileFile {
    const char* name;
    std::string text;  // the file's text; empty: a folder in its place
    const char* message;
};

class TransferRefuses : public TransferTest, public testing::WithParamInterface<HostileFile> {};

TEST_P(TransferRefuses, AFileThatIsNoSaveChangingNothing) {
    PlayAWhile();
    const auto before = Folder();
    // The file lies beside the data folder, not in it, so making it does not disturb the snapshot
    // taken above.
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

// The oversized case is 5 * 1024 * 1024 = 5242880 opening braces, which is no JSON either: it
// passes only if the size is what gets reported.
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
    // Read as raw text before the import, because the kept copy must match it byte for byte.
    const std::string played = ReadText(Path("data/data.dat"));
    std::ofstream(Path("odd.json"))
        << R"({"Coin":-50,"Diamond":1e12,"level_process":3,"weapons":[2,"two",2],"extra":[[]]})";
    const RunResult result = Transfer("import", Path("odd.json"));
    ASSERT_EQ(result.exit_code, 0) << result.output;
    // Each odd value is fitted by itself: -50 coins become 0, 1e12 gems stop at the largest 32-bit
    // integer, 2147483647, and the word among the weapons is dropped, leaving 2 of 3 entries.
    EXPECT_NE(result.output.find("level 3, 0 coins, 2147483647 gems; weapons 2 items"),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("data.dat.before-import-1"), std::string::npos) << result.output;
    EXPECT_EQ(ReadText(Path("data/data.dat.before-import-1")), played);

    // A real run over the imported file shows that the game loads the fitted values, not only that
    // the command reported them.
    const Json dump = RunAndDump("--seconds 1");
    EXPECT_EQ(dump["user_data"]["level_process"], 3);
    EXPECT_EQ(dump["user_data"]["Diamond"], 2147483647);
}

TEST_F(TransferTest, ExportThenImportElsewherePlaysTheSame) {
    // Nothing has been played yet in this test's fresh folder, so the export has no save to take
    // and must fail.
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
    // RunAndDump is tied to the "data" folder, so the run over "other" is spelled out here with
    // the same seed and length; otherwise the whole dumps could not be compared.
    const RunResult there = Run("--data-dir '" + Path("other").string() + "' --dump '" +
                                Path("there.json").string() + "' --seed 9 --seconds 30");
    ASSERT_EQ(there.exit_code, 0) << there.output;
    EXPECT_EQ(here, ReadJson(Path("there.json")));
}

// The settings dialog's way: the panel's path written over the one it offers, and its answers.
class TransferPanelTest : public TransferTest {
  protected:
    // Opens the panel for `way` and writes `file` as its path, then Return.
    static Json Open(const std::string& way, const fs::path& file) {
        // The 64 backspaces empty the field of the path it offers, which must therefore be no
        // longer than that, and the closing newline accepts the typed one.
        return Steps({Wait(2), Click("InteractSetting"), Wait(0.5),
                      Click("Interact" + way + "Save"),
                      Json{{"type", std::string(64, '\b') + file.string() + "\n"}}, Wait(0.2)});
    }
    Json Played() {
        PlayAWhile();
        return ReadJson(Path("data/data.dat"));
    }
    Json Play(const Json& steps) {
        return RunAndDump(WriteScript("panel.json", steps.dump()) + " --seed 5 --seconds 8");
    }
};

TEST_F(TransferPanelTest, ReplaceTakesTheImportAfterShowingItAndKeepsTheSave) {
    // The comma runs the game first and drops its parsed result, then reads the save's exact
    // bytes, which the kept copy is compared with.
    const std::string played = (Played(), ReadText(Path("data/data.dat")));
    std::ofstream(Path("odd.json"))
        << R"({"Coin":777,"Diamond":-3,"level_process":3,"armor":[1,1]})";
    // The first dump is taken while the question is still open, the last one after the answer, so
    // both sides of the import are seen in one run.
    const Json dump = Play(Steps({Open("Import", Path("odd.json")), Dump("asked.json"),
                                  Click("InteractTransferConfirm"), Wait(3)}));
    const Json asked = Dumped("asked.json")["save_transfer"];
    EXPECT_EQ(asked["step"], "confirm");
    EXPECT_EQ(asked["confirm"], "Replace");
    EXPECT_EQ(asked["lines"][1], "Level 3: 777 coins, 0 gems");
    EXPECT_EQ(asked["lines"][2], "2 items, 0 unopened boxes");
    EXPECT_EQ(ReadText(Path("data/data.dat.before-import-1")), played);
    EXPECT_EQ(dump["user_data"]["level_process"], 3);
    // At least, not exactly: the game plays on after the import and may add coins to the 777.
    EXPECT_GE(dump["user_data"]["Coin"], 777);
    EXPECT_EQ(dump["save_transfer"]["step"], "closed");
}

struct PanelRefusal {
    const char* name;
    std::string text;  // the import's text; empty: no file at all
    const char* reason;
    bool cancel;  // answered Cancel at the question instead of the file being refused
};

class TransferPanelChangesNothing : public TransferPanelTest,
                                    public testing::WithParamInterface<PanelRefusal> {};

TEST_P(TransferPanelChangesNothing, WhenTheFileIsNoSaveOrTheAnswerIsCancel) {
    const Json played = Played();
    if (!GetParam().text.empty()) std::ofstream(Path("import.json")) << GetParam().text;
    // A refusal is told with a single OK, which is the same confirm button under another label, so
    // clicking it closes the panel without importing.
    const std::string answer =
        GetParam().cancel ? "InteractTransferCancel" : "InteractTransferConfirm";
    const Json dump = Play(
        Steps({Open("Import", Path("import.json")), Dump("told.json"), Click(answer), Wait(1)}));
    const Json told = Dumped("told.json")["save_transfer"];
    if (GetParam().cancel) {
        EXPECT_EQ(told["step"], "confirm");
    } else {
        EXPECT_EQ(told["step"], "told");
        EXPECT_EQ(told["lines"][0], "That file is no save. Nothing changed:");
        EXPECT_NE(told["lines"][1].get<std::string>().find(GetParam().reason), std::string::npos)
            << told;
        EXPECT_EQ(told["confirm"], "OK");
    }
    // A copy is made when a save is replaced, so its absence shows that no import took place. The
    // cancelled file would have set level 9 and 5 coins.
    EXPECT_FALSE(fs::exists(Path("data/data.dat.before-import-1")));
    EXPECT_EQ(dump["user_data"]["level_process"], played["level_process"]);
    EXPECT_GE(dump["user_data"]["Coin"], played["Coin"]);
    EXPECT_EQ(dump["save_transfer"]["step"], "closed");
}

// The Cancel case needs a file that is a valid save, or the panel would refuse it and never ask;
// its reason stays empty because it is not looked at.
INSTANTIATE_TEST_SUITE_P(
    Answers, TransferPanelChangesNothing,
    testing::Values(PanelRefusal{"Missing", "", "does not exist", false},
                    PanelRefusal{"Settings", R"({"music":false})", "none of a save's values",
                                 false},
                    PanelRefusal{"NotJson", "level 40, please", "not a JSON object", false},
                    PanelRefusal{"Cancel", R"({"Coin":5,"level_process":9})", "", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The field takes the keys the game would act on (M mutes), and Escape closes the panel alone.
TEST_F(TransferPanelTest, TheFieldTakesTheGamesKeysAndEscapeClosesOnlyThePanel) {
    Played();
    const Json dump =
        Play(Steps({Wait(2), Click("InteractSetting"), Wait(0.5), Click("InteractExportSave"),
                    Json{{"key", "M"}}, Json{{"type", "m"}}, Dump("typed.json"),
                    Json{{"key", "Escape"}}, Wait(0.2)}));
    const Json typed = Dumped("typed.json");
    EXPECT_EQ(typed["settings"]["IsSoundOn"], true);
    // The offered path ends in ".json", so a last letter m can only have come from the typing.
    EXPECT_EQ(typed["save_transfer"]["path"].get<std::string>().back(), 'm');
    EXPECT_EQ(dump["save_transfer"]["step"], "closed");
    EXPECT_EQ(dump["dialog"], "Setting");
    EXPECT_EQ(dump["settings"]["IsSoundOn"], true);
}

// Accepting the offered path writes the save the game plays now into the home folder, and the
// panel says where.
TEST_F(TransferPanelTest, ExportWritesTheOfferedFileAndShowsWhere) {
    Played();
    // The program inherits this process's environment, so HOME is pointed at a folder of the test
    // for the run; the export then lands there and not in the real home.
    const fs::path home = Path("home");
    fs::create_directory(home);
    const char* was = std::getenv("HOME");
    const std::string previous = was ? was : "";
    ::setenv("HOME", home.c_str(), 1);
    const Json dump =
        Play(Steps({Wait(2), Click("InteractSetting"), Wait(0.5), Click("InteractExportSave"),
                    Dump("asked.json"), Json{{"type", "\n"}}, Dump("told.json")}));
    ::setenv("HOME", previous.c_str(), 1);
    const Json asked = Dumped("asked.json")["save_transfer"];
    ASSERT_EQ(asked["step"], "path");
    const std::string offered = asked["path"];
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(offered.rfind("~/brindlemoor-save-", 0), 0u) << offered;
    EXPECT_EQ(offered.size(), std::string("~/brindlemoor-save-YYYYMMDD.json").size()) << offered;
    const Json told = Dumped("told.json")["save_transfer"];
    EXPECT_EQ(told["lines"][0], "Saved to:");
    // Dropping the two characters "~/" leaves a relative name; with the slash kept, the path would
    // count as absolute and replace home instead of extending it.
    const fs::path written = home / offered.substr(2);
    EXPECT_EQ(told["lines"][1], written.string());
    const Json exported = ReadJson(written);
    // Text that does not parse comes back as a discarded value rather than an exception, so this
    // stops the test before the value is indexed.
    ASSERT_TRUE(exported.is_object());
    EXPECT_EQ(exported["level_process"], dump["user_data"]["level_process"]);
}

}  // namespace
}  // namespace scenario
