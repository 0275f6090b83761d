// The same seed, save and script give the same game, byte for byte: what lets a speed-up be
// checked by comparing the dumps of seeded runs before and after it, and what no worker
// thread (the music is made on one) may change.
#include <string>

#include "tests/scenarios/scenario_support.h"

namespace {

using scenario::Json;
using scenario::ScenarioTest;

class ReplayScenario : public ScenarioTest {
  protected:
    // The dumps of one run over a new save, as written.
    std::string Play(const std::string& name) {
        PlayNewGame(Json::array({Wait(150), Click("InteractReleaseBoss"), Wait(30),
                                 Dump(name + "_boss.json"), Click("InteractCraftItem"), Wait(3),
                                 Click("InteractCraftItem"), Wait(20)}),
                    11);
        return ReadText(Path(name + "_boss.json")) + ReadText(Path("dump.json"));
    }
};

TEST_F(ReplayScenario, ASeededRunGivesTheSameDumpsEveryTime) {
    const std::string first = Play("first");
    ASSERT_GT(first.size(), 1000u);
    EXPECT_EQ(Play("second"), first);
}

}  // namespace
