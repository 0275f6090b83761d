// A content folder the game cannot play with, through the real binary.
#include "tests/scenarios/scenario_support.h"

namespace scenario {
namespace {

TEST_F(ScenarioTest, ContentNoFightCanUseEndsTheRunWithOneNamingFileAndField) {
    const fs::path content = Path("content");
    fs::copy(BRINDLEMOOR_CONTENT_DIR, content, fs::copy_options::recursive);
    std::ofstream(content / "data" / "enemies.json") << R"([{"HP":-50,"SpeedAttack":1}])";

    const RunResult result = Run("--seconds 1 --data-dir '" + Path("data").string() +
                                 "' --content-dir '" + content.string() + "'");
    EXPECT_EQ(result.exit_code, 1) << result.output;
    EXPECT_NE(result.output.find("enemies.json: element 0: field 'HP'"), std::string::npos)
        << result.output;
}

}  // namespace
}  // namespace scenario
