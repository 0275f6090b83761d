// The same seed, save and script give the same game, byte for byte: what lets a speed-up be
// checked by comparing the dumps of seeded runs before and after it, and what no worker
// thread (the music is made on one) may change.
#include <string>

#include "tests/scenarios/scenario_support.h"

namespace {

using scenario::ScenarioTest;

class ReplayScenario : public ScenarioTest {
  protected:
    // The dumps of one run over a new save, as written.
    std::string Play(const std::string& name) {
        scenario::fs::remove_all(Path("data"));
        const std::string script = WriteScript("replay.json", R"([
            {"wait": 150},
            {"click": "InteractReleaseBoss"},
            {"wait": 30},
            {"dump": ")" + Path(name + "_boss.json").string() + R"("},
            {"click": "InteractCraftItem"},
            {"wait": 3},
            {"click": "InteractCraftItem"},
            {"wait": 20}
        ])");
        RunAndDump(script + " --seed 11", name + "_end.json");
        return Text(name + "_boss.json") + Text(name + "_end.json");
    }

    std::string Text(const std::string& name) const {
        std::ifstream in(Path(name));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(ReplayScenario, ASeededRunGivesTheSameDumpsEveryTime) {
    const std::string first = Play("first");
    ASSERT_GT(first.size(), 1000u);
    EXPECT_EQ(Play("second"), first);
}

}  // namespace
