// The advertisement options and the `ad` step through the real binary.
#include "tests/scenarios/scenario_support.h"

namespace scenario {
namespace {

class AdsScenarioTest : public ScenarioTest {
  protected:
    // A seeded run with our own advertisements over this test's data folder.
    Json PlayWithAds(const Json& steps, const std::string& dump = "dump.json") const {
        return RunAndDump(WriteScript("script.json", steps.dump()) + " --ads local --seed 1", dump);
    }
    static Json Key(const std::string& name) { return {{"key", name}}; }
    static Json Tap(const Json& place) { return {{"tap", At(place)}}; }
    static Json Answer(const std::string& end) { return {{"ad", end}}; }
    static const Json& Weapons(const Json& dump) {
        return dump.at("inventory").at("tabs").at("Weapons");
    }
    // A first session: the question answered, one box crafted.
    static Json FirstSession() {
        return Steps({Wait(8), Click("UserAnswerNo"), Click("InteractCraftItem"), Wait(1)});
    }
    // Leaving the game saves it, so the next start is no first one.
    void PlayFirstSessionAndLeave() const {
        PlayWithAds(Steps({FirstSession(), Json{{"pause", true}}}), "first.json");
    }
};

// A player's first session is the battle, the question, then play: no app-open advertisement,
// not even at a return. From the next start on, one covers the start and one shows at every
// return from outside.
TEST_F(AdsScenarioTest, NoAppOpenAdvertisementInTheFirstSessionAndOneAtEachStartAndReturnAfter) {
    const Json leave_and_return = Steps({Json{{"pause", true}}, Json{{"pause", false}}});
    const Json first =
        PlayWithAds(Steps({Wait(2), Dump("asked.json"), Click("UserAnswerNo"), Wait(3),
                           leave_and_return, Wait(3), leave_and_return, Wait(3)}));
    const Json asked = Dumped("asked.json");
    EXPECT_EQ(asked.at("consent").at("panel_shown"), true);
    EXPECT_EQ(asked.at("ads").at("loaded").at("app_open"), false);
    EXPECT_EQ(first.at("ads").at("shown"), Json::array());
    EXPECT_EQ(first.at("ads").at("loaded").at("app_open"), false);

    PlayWithAds(Steps({Wait(3), Dump("started.json"), Answer("finish"), Wait(1.5), leave_and_return,
                       Wait(0.5), Dump("returned.json"), Answer("finish"), Wait(1.5),
                       leave_and_return, Wait(0.5), Dump("returned_again.json")}));
    for (const char* dump : {"started.json", "returned.json", "returned_again.json"}) {
        SCOPED_TRACE(dump);
        EXPECT_EQ(Dumped(dump).at("ads").at("showing"), "app_open");
        EXPECT_EQ(Dumped(dump).at("ads").at("shown"), Json::array({"app_open"}));
    }
}

// A save from before the game held app-open advertisements back counts as played: once the
// question is answered, the next return shows one.
TEST_F(AdsScenarioTest, AStartOverAnEarlierSaveIsNoFirstStart) {
    fs::create_directories(Path("data"));
    std::ofstream(Path("data") / "data.dat") << R"({"Coin":40,"Diamond":0,"level_process":2})";
    PlayWithAds(
        Steps({Wait(2), Dump("asked.json"), Click("UserAnswerNo"), Wait(1.5), Json{{"pause", true}},
               Json{{"pause", false}}, Wait(0.5), Dump("returned.json")}));
    EXPECT_EQ(Dumped("asked.json").at("consent").at("panel_shown"), true);
    EXPECT_EQ(Dumped("asked.json").at("ads").at("shown"), Json::array());
    EXPECT_EQ(Dumped("returned.json").at("ads").at("showing"), "app_open");
}

// Escape once closed the shop under the advertisement: a press on it then opened the box below,
// and once it had ended the inventory took no press until a dialog was opened and closed.
TEST_F(AdsScenarioTest, EscapeOverARewardedAdvertisementDoesNothingAndTheInventoryPlaysAfterIt) {
    const Json box = Weapons(PlayWithAds(FirstSession())).at("boxes").at(0);
    fs::remove_all(Path("data"));
    const Json end = PlayWithAds(Steps(
        {FirstSession(), Click("InteractShop"), Click("InteractAdDiamondPack_0"), Key("Escape"),
         Wait(0.5), Tap(box), Wait(0.5), Dump("escaped.json"), Answer("finish"), Wait(1),
         Dump("watched.json"), Click("InteractCloseShop"), Tap(box), Wait(1)}));
    const Json escaped = Dumped("escaped.json"), watched = Dumped("watched.json");
    EXPECT_EQ(escaped.at("ads").at("showing"), "rewarded");
    EXPECT_EQ(escaped.at("dialog"), "Shop");
    EXPECT_EQ(Weapons(escaped).at("boxes").size(), 1u);
    EXPECT_EQ(watched.at("dialog"), "Shop");
    EXPECT_EQ(watched.at("user_data").at("Diamond"), 5);
    EXPECT_EQ(Weapons(end).at("boxes").size(), 0u);
    EXPECT_EQ(Weapons(end).at("items").size(), 1u);
}

// The same with no dialog open: the start's advertisement over the battle and the inventory.
TEST_F(AdsScenarioTest, APressOnTheStartAdvertisementReachesNothingUnderItEvenAfterEscape) {
    PlayFirstSessionAndLeave();
    fs::copy(Path("data"), Path("after_first"), fs::copy_options::recursive);
    const Json start = Steps({Wait(3), Dump("start.json")});
    PlayWithAds(start);
    const Json shown = Dumped("start.json");
    ASSERT_EQ(shown.at("ads").at("showing"), "app_open");
    const Json box = Weapons(shown).at("boxes").at(0);

    fs::remove_all(Path("data"));
    fs::copy(Path("after_first"), Path("data"), fs::copy_options::recursive);
    const Json end =
        PlayWithAds(Steps({start, Key("Escape"), Tap(box), Wait(0.5), Dump("covered.json"),
                           Answer("finish"), Wait(1), Tap(box), Wait(1)}));
    const Json covered = Dumped("covered.json");
    EXPECT_EQ(covered.at("ads").at("showing"), "app_open");
    EXPECT_EQ(Weapons(covered).at("boxes").size(), 1u);
    EXPECT_EQ(Weapons(end).at("items").size(), 1u);
}

TEST_F(AdsScenarioTest, AnAdStepWithNoAdvertisementOnScreenIsAStepErrorNamingTheStep) {
    const std::string script =
        WriteScript("ad.json", R"([{"wait": 2}, {"ad": "finish"}, {"wait": 1}])");
    // The same script runs once with local advertisements and once with them off, and both must
    // fail alike. Steps are counted from one, so with the wait as step 1 the message must name
    // step 2. The last wait is there to show that the run ends at the failed step.
    for (const char* ads : {"--ads local", "--ads off"}) {
        SCOPED_TRACE(ads);
        const RunResult result =
            Run(std::string(ads) + " --data-dir '" + Path("data").string() + "' " + script);
        EXPECT_EQ(result.exit_code, 2) << result.output;
        EXPECT_NE(result.output.find("script step 2: no advertisement on screen"),
                  std::string::npos)
            << result.output;
    }
}

TEST_F(AdsScenarioTest, BadAdvertisementOptionsAndAnswersAreRefusedBeforeTheGameStarts) {
    struct Case {
        std::string arguments, message;
    };
    // Each row is a command line and a part of the message it must give. The last row's script
    // file is written while this array is built, so it exists before the loop runs.
    const Case cases[] = {
        {"--ads elsewhere", "--ads"},
        {"--ads local --ad-load-seconds -1", "--ad-load-seconds"},
        {WriteScript("bad.json", R"([{"ad": "later"}])"), "script step 1: bad value for 'ad'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const RunResult result = Run(c.arguments);
        EXPECT_EQ(result.exit_code, 2) << result.output;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
    }
}

// The question, like an advertisement, lets no press through to the inventory under it: the tap
// lands on the question (its backdrop or an answer), never on the box below.
TEST_F(AdsScenarioTest, APressOnTheConsentQuestionReachesNothingUnderIt) {
    const auto start = [this] {
        fs::remove_all(Path("data"));
        fs::create_directories(Path("data"));
        std::ofstream(Path("data") / "data.dat") << R"({"weapons_box":[1],"level_process":2})";
    };
    start();
    const Json asked = PlayWithAds(Steps({Wait(2)}));
    ASSERT_EQ(asked.at("consent").at("panel_shown"), true);
    const Json box = Weapons(asked).at("boxes").at(0);
    start();
    const Json tapped = PlayWithAds(Steps({Wait(2), Tap(box), Wait(1)}));
    EXPECT_EQ(Weapons(tapped).at("boxes").size(), 1u);
    EXPECT_EQ(Weapons(tapped).at("items").size(), 0u);
}

// P over an advertisement pauses it too: its countdown stands, and the veil lies over it, so its
// close button waits for the game to resume like everything else.
TEST_F(AdsScenarioTest, PauseOverAnAdvertisementVeilsItAndItsCloseButton) {
    PlayFirstSessionAndLeave();
    const Json paused =
        PlayWithAds(Steps({Wait(3), Key("P"), Wait(6), Click("InteractCloseAd"), Wait(0.5)}));
    EXPECT_EQ(paused.at("desktop").at("veil_shown"), true);
    EXPECT_EQ(paused.at("ads").at("showing"), "app_open");
}

}  // namespace
}  // namespace scenario
