// The app-open advertisement against a provider that answers when told: which starts and which
// returns to the game show one, its four-hour expiry on the game's clock, and the cover over the
// start.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/app/application.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/storage/player_prefs.h"
#include "game/ads/app_open/ads_block.h"
#include "game/ads/app_open/app_open_ad_starter.h"
#include "game/ads/consent/consent_layout.h"
#include "game/ads/consent/personalize_questions_ads.h"
#include "game/ads/interstitial/inter_ad.h"
#include "game/ads/rewards/rew_ad.h"
#include "game/art/art_library.h"
#include "game/core/save/save_game.h"
#include "tests/game/ads/fake_ad_service.h"
#include "tests/game/bound_preferences.h"
#include "tests/game/game_state_fixture.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class AppOpenTest : public GameStateTest {
  protected:
    // A player who has played before and answered the question, unless a test says otherwise.
    void SetUp() override {
        SaveGame::is_new_game = false;
        AdsEngine::AdsDistrict._personalizationAdsUser_Statement = true;
    }
    void Build(bool with_cover) {
        engine::World::BuildScope scope(world_);
        auto& starter = engine::CreateGameObject("starter").AddComponent<AppOpenAdStarter>();
        if (with_cover) {
            cover_ = &engine::CreateGameObject("cover");
            starter.LoadingGameScreenObject = cover_;
        }
        engine::GameObject& inter = engine::CreateGameObject("inter");
        inter.tag = InterAd::kTag;
        inter.AddComponent<InterAd>();
        engine::GameObject& rewarded = engine::CreateGameObject("rewarded");
        rewarded.tag = RewAd::kTag;
        rewarded.AddComponent<RewAd>();
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world_.Tick(kFrame);
    }
    void RunUntil(float time) {
        while (engine::Time::unscaledTime() < time) world_.Tick(kFrame);
    }
    // The service starts and an app-open advertisement loads.
    void Load() {
        AdsEngine::AdsDistrict.Initializations(true);
        fake_.advertising->FinishInit();
        fake_.advertising->FinishAppOpenLoad(true);
    }
    // The player leaves the game and comes back; the app-open advertisements shown meanwhile.
    int Return() {
        const int before = fake_.record->app_open_shows;
        engine::Application::Pause(true);
        engine::Application::Pause(false);
        return fake_.record->app_open_shows - before;
    }

    // What the provider tells of the app-open advertisement it shows; a provider calls a copy of
    // the handler, since the game replaces the advertisement from inside it.
    static void Present() { Tell(&ads::AppOpenAd::OnAdDidPresentFullScreenContent); }
    static void Dismiss() { Tell(&ads::AppOpenAd::OnAdDidDismissFullScreenContent); }
    static void Fail() {
        auto failed = AdsEngine::AdsDistrict._appOpenAd->OnAdFailedToPresentFullScreenContent;
        failed(ads::AdError{"failed"});
    }
    static void Tell(std::function<void()> ads::AppOpenAd::*handler) {
        auto told = AdsEngine::AdsDistrict._appOpenAd.get()->*handler;
        told();
    }

    // Declared before world_, so the provider is installed before the world exists and, as members
    // are destroyed in reverse order, is uninstalled after the world and its objects are gone.
    fake_ads::Installed fake_;
    engine::World world_{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    engine::GameObject* cover_ = nullptr;
};

struct ReturnCase {
    const char* name;
    std::function<void(AppOpenTest&)> before;  // what the player did before leaving
    int first_return, second_return;
    bool fails = false;  // the one shown at the first return fails instead of being closed
};

class AppOpenReturn : public AppOpenTest, public ::testing::WithParamInterface<ReturnCase> {
  public:
    // Public, unlike the helpers of the base fixture, because the lambdas in the case table call
    // it from outside the class.
    void ShowRewarded() { RewAd::Find()->ShowAdDiamond(); }
    void DieAndWait() {
        InterAd::ShowAfterDeath();
        // Runs past the one-second delay after a death, so the interstitial has been on screen
        // before the player leaves.
        Run(1.1f);
    }
};

TEST_P(AppOpenReturn, ShowsOnlyOnAReturnFromOutside) {
    Build(false);
    Run(AppOpenAdStarter::kCoverSeconds + 0.1f);  // the start is over: a late load waits
    Load();
    ASSERT_EQ(fake_.record->app_open_shows, 0);
    GetParam().before(*this);

    EXPECT_EQ(Return(), GetParam().first_return);
    // The one shown, if any, is on screen with the game under it, and ends there.
    if (fake_.record->app_open_shows > 0) {
        Present();
        if (GetParam().fails)
            Fail();
        else
            Dismiss();
        if (fake_.advertising->IsLoadPending()) fake_.advertising->FinishAppOpenLoad(true);
    }
    EXPECT_EQ(Return(), GetParam().second_return);
}

INSTANTIATE_TEST_SUITE_P(
    Returns, AppOpenReturn,
    ::testing::Values(
        ReturnCase{"FromOutside", [](AppOpenTest&) {}, 1, 1},
        ReturnCase{"FromOutsideAfterOneFailed", [](AppOpenTest&) {}, 1, 1, true},
        ReturnCase{"FromARewardedAd",
                   [](AppOpenTest& t) { static_cast<AppOpenReturn&>(t).ShowRewarded(); }, 0, 1},
        ReturnCase{"FromAnInterstitial",
                   [](AppOpenTest& t) { static_cast<AppOpenReturn&>(t).DieAndWait(); }, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// On a phone an app-open advertisement covers the game: the game is left as it shows and comes
// back as it closes, in either order with its dismissal. That return shows no second one.
class AppOpenOwnReturn : public AppOpenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AppOpenOwnReturn, TheReturnFromTheAdvertisementItselfShowsNoSecond) {
    const bool dismissed_while_away = GetParam();
    Build(false);
    Run(AppOpenAdStarter::kCoverSeconds + 0.1f);
    Load();
    ASSERT_EQ(Return(), 1);
    Present();
    engine::Application::Pause(true);
    if (dismissed_while_away) Dismiss();
    engine::Application::Pause(false);
    if (!dismissed_while_away) Dismiss();
    fake_.advertising->FinishAppOpenLoad(true);
    EXPECT_EQ(fake_.record->app_open_shows, 1);
    EXPECT_EQ(Return(), 1);  // the next return from outside
}

INSTANTIATE_TEST_SUITE_P(Orders, AppOpenOwnReturn, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "DismissedWhileAway" : "DismissedAfterTheReturn");
});

struct AgeCase {
    const char* name;
    float age_seconds;
    bool shown;
};

class AppOpenAge : public AppOpenTest, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(AppOpenAge, AnAdvertisementOlderThanFourHoursIsReplaced) {
    Load();  // at game time 0
    // Raises the limit on a single step to the age itself, so one tick can carry the clock over
    // hours instead of running hundreds of thousands of frames.
    engine::Time::maximumDeltaTime = GetParam().age_seconds;
    world_.Tick(GetParam().age_seconds);
    // An exact comparison works because 14400 and 14460 are whole numbers that a float holds
    // without rounding. It stops the test if the step was cut short, since the age would then be
    // wrong.
    ASSERT_EQ(engine::Time::unscaledTimeAsDouble(), GetParam().age_seconds);

    AdsEngine::AdsDistrict.ShowAppOpenAd();
    EXPECT_EQ(fake_.record->app_open_shows, GetParam().shown ? 1 : 0);
    // A stale one is not shown: a fresh one is asked for instead.
    EXPECT_EQ(fake_.advertising->IsLoadPending(), !GetParam().shown);
    // The first unit was recorded by the request inside Load. A second entry is the request for
    // the replacement, which the stale case must make and the fresh case must not.
    EXPECT_EQ(fake_.record->app_open_units.size(), GetParam().shown ? 1u : 2u);
}

// The limit is inclusive: at exactly 14400 seconds the advertisement still shows, and at 14460 it
// is replaced.
INSTANTIATE_TEST_SUITE_P(Ages, AppOpenAge,
                         ::testing::Values(AgeCase{"FourHours", 4 * 3600, true},
                                           AgeCase{"FourHoursAndAMinute", 4 * 3600 + 60, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppOpenTest, ADismissedAdvertisementIsReplacedAndAFailedLoadLeavesNoneLoaded) {
    Load();
    AdsEngine::AdsDistrict.ShowAppOpenAd();
    Dismiss();
    EXPECT_FALSE(AdsEngine::AdsDistrict.AppOnenedAdLoad);
    ASSERT_TRUE(fake_.advertising->IsLoadPending());
    fake_.advertising->FinishAppOpenLoad(false);
    EXPECT_FALSE(AdsEngine::AdsDistrict.AppOnenedAdLoad);
    AdsEngine::AdsDistrict.ShowAppOpenAd();
    EXPECT_EQ(fake_.record->app_open_shows, 1);
}

struct CoverCase {
    const char* name;
    float load_at;  // negative: nothing ever loads
    // The game time at which the cover goes, checked 0.05 seconds to either side.
    float covered_until;
    int shows;
};

class AppOpenCover : public AppOpenTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(AppOpenCover, TheCoverGoesAfterTheFirstAdvertisementOrAfterFiveSeconds) {
    const CoverCase& c = GetParam();
    Build(true);
    const bool loads = c.load_at >= 0;
    // An advertisement due before the cover goes is loaded first, because its show decides when
    // the cover goes. One due later is loaded further down, after both cover checks, so that
    // RunUntil never has to go back in time.
    if (loads && c.load_at < c.covered_until) {
        RunUntil(c.load_at);
        Load();
    }
    // The margin of 0.05 seconds is three frames, wider than the single frame by which RunUntil
    // can overshoot, so both checks fall on the intended side of the moment.
    RunUntil(c.covered_until - 0.05f);
    EXPECT_TRUE(cover_->activeSelf());
    RunUntil(c.covered_until + 0.05f);
    EXPECT_FALSE(cover_->activeSelf());
    if (loads && c.load_at >= c.covered_until) {
        RunUntil(c.load_at);
        Load();
    }
    // Leaves time for a late advertisement to appear unasked. In the LoadedLate case the count
    // must still be 0 after it.
    Run(1);
    EXPECT_EQ(fake_.record->app_open_shows, c.shows);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, AppOpenCover,
    ::testing::Values(CoverCase{"LoadedAfterASecond", 1,
                                1 + AppOpenAdStarter::kHideAfterShowSeconds, 1},
                      CoverCase{"NeverLoaded", -1, AppOpenAdStarter::kCoverSeconds, 0},
                      // Once the player plays, a late advertisement waits for a return.
                      CoverCase{"LoadedLate", 6, AppOpenAdStarter::kCoverSeconds, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Which start shows one: none in a player's first session (a start that found no save), none
// before the question is answered, and from then on the start's and the returns' as before.
struct StartCase {
    const char* name;
    bool new_game;
    bool answered_before;
    int shown_at_start;   // the cover waits for it, or goes at once
    int shown_at_return;  // after the question is answered, if it was not
};

class AppOpenStart : public AppOpenTest, public ::testing::WithParamInterface<StartCase> {
  protected:
    void SetUp() override {
        ASSERT_EQ(ArtLibrary::Load(BRINDLEMOOR_CONTENT_DIR).error, "");
        prefs_.emplace(folder_ / "prefs.json");
    }
    void TearDown() override {
        PersonalizeQuestionsAds::ResetInstance();
        prefs_.reset();
    }
    // What the provider does meanwhile: the service starts and each load asked for comes.
    void Answers() {
        if (fake_.advertising->IsInitPending()) fake_.advertising->FinishInit();
        if (fake_.advertising->IsLoadPending()) fake_.advertising->FinishAppOpenLoad(true);
    }

    ScratchFolder folder_{"app_open_start"};
    std::optional<BoundPreferences> prefs_;
};

TEST_P(AppOpenStart, NoneInTheFirstSessionNorBeforeTheAnswer) {
    const StartCase& c = GetParam();
    SaveGame::is_new_game = c.new_game;
    if (c.answered_before) PersonalizationAdsUserStatement{true, false}.Store();
    PersonalizeQuestionsAds* consent = nullptr;
    {
        engine::World::BuildScope scope(world_);
        consent = &BuildConsentQuestion();
    }
    Build(true);
    Run(kFrame);
    EXPECT_EQ(cover_->activeSelf(), c.shown_at_start > 0);
    Answers();
    Run(1);
    EXPECT_EQ(fake_.record->app_open_shows, c.shown_at_start);
    EXPECT_FALSE(cover_->activeSelf());
    if (fake_.record->app_open_shows > 0) {
        Present();
        Dismiss();
    }
    if (!c.answered_before) consent->UserAnswerProcessing(false);
    Answers();
    Run(1);
    EXPECT_EQ(Return(), c.shown_at_return);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, AppOpenStart,
    ::testing::Values(StartCase{"FirstStart", true, false, 0, 0},
                      // The save gone, the answer kept: a new game all the same.
                      StartCase{"NewGameAnsweredBefore", true, true, 0, 0},
                      StartCase{"LaterStartNotAnswered", false, false, 0, 1},
                      StartCase{"LaterStart", false, true, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses no fixture, so no fake provider is installed, and the game state has to be reset by hand.
TEST(AppOpenOff, WithoutAProviderTheGameIsNotCovered) {
    game_state.Reset();
    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    engine::GameObject* cover = nullptr;
    {
        engine::World::BuildScope scope(world);
        auto& starter = engine::CreateGameObject("starter").AddComponent<AppOpenAdStarter>();
        cover = &engine::CreateGameObject("cover");
        starter.LoadingGameScreenObject = cover;
    }
    // One frame is enough: with no provider there is nothing to wait for, so the cover must not
    // stay up for its usual seconds.
    world.Tick(kFrame);
    EXPECT_FALSE(cover->activeSelf());
}

}  // namespace
