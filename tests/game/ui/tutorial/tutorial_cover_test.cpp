// What covers the tutorial: the consent question, an advertisement (ours, drawn by the game, or
// one its provider draws) and an open dialog. A bubble waits until nothing covers it, and a press
// on a cover is not the bubble's tap.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/storage/player_prefs.h"
#include "game/ads/consent/consent_layout.h"
#include "game/ads/consent/personalize_questions_ads.h"
#include "game/ads/local/local_ad_services.h"
#include "game/kit/dialogs/dialog.h"
#include "tests/game/ads/fake_ad_service.h"
#include "tests/game/ui/tutorial/tutorial_fixture.h"
#include "tests/scratch_folder.h"

namespace {

class CoverTest;

struct CoverCase {
    const char* name;
    void (*cover)(CoverTest&);
    // Where the player presses while it covers the tutorial: on a button that takes the cover
    // away, or, when null, in the middle of the inventory.
    const char* press_on;
    void (*uncover)(CoverTest&);  // after the press; none when the press took it away
};

void PrintTo(const CoverCase& cover, std::ostream* out) {
    *out << cover.name;
}

class CoverTest : public TutorialTest, public testing::WithParamInterface<CoverCase> {
  public:
    void ShowConsentQuestion() {
        fake.emplace();
        {
            engine::World::BuildScope scope(world);
            BuildConsentQuestion();
        }
        world.Tick(dt);
        ASSERT_TRUE(PersonalizeQuestionsAds::Instance->IsPanelShown());
    }
    void ShowSampleAdvertisement() {
        stage = ads::local::InstallLocalAds({.load_seconds = 0.1f, .countdown_seconds = 1});
        ads::AdServices::advertising()->LoadAppOpenAd(
            "open", {}, [this](std::unique_ptr<ads::AppOpenAd> ad, std::optional<ads::AdError>) {
                app_open = std::move(ad);
            });
        Run(0.2f);
        ASSERT_NE(app_open, nullptr);
        app_open->Show();
        Run(1.2f);  // counted down: a press on the close button ends it
    }
    void ShowProviderAdvertisement() {
        fake.emplace();
        fake->record->showing = ads::FullScreenAd::AppOpen;
    }
    void EndProviderAdvertisement() { fake->record->showing.reset(); }

  protected:
    void SetUp() override {
        TutorialTest::SetUp();
        prefs.emplace(folder.path() / "prefs.json");
        engine::PlayerPrefs::Bind(&*prefs);
    }
    void TearDown() override {
        PersonalizeQuestionsAds::ResetInstance();
        engine::PlayerPrefs::Bind(nullptr);
        ads::AdServices::Uninstall();
    }

    void PressOnCover() {
        if (const char* name = GetParam().press_on)
            PressOn(name);
        else
            Press({0, -3});
        if (GetParam().uncover) GetParam().uncover(*this);
    }

    ScratchFolder folder{"brindlemoor-tutorial-cover"};
    std::optional<engine::PreferencesStore> prefs;
    std::optional<fake_ads::Installed> fake;
    std::shared_ptr<ads::local::LocalAdStage> stage;
    std::unique_ptr<ads::AppOpenAd> app_open;
};

TEST_P(CoverTest, ASequenceWaitsUntilNothingCoversIt) {
    GetParam().cover(*this);
    tutorial->ExecuteMessage({"one"});
    Run(3);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(TutorialManagerExtension::IsShowingMessage());
    PressOnCover();
    Run(kFirstTextShows);
    EXPECT_EQ(Shown(), "one");
}

TEST_P(CoverTest, APressOnTheCoverIsNotTheBubblesTap) {
    tutorial->ExecuteMessage({"one", "two"});
    Run(kFirstTextShows + Tutorial::kTapIgnoredSeconds);
    ASSERT_EQ(Shown(), "one");
    GetParam().cover(*this);
    PressOnCover();
    Run(0.5f);
    EXPECT_EQ(Shown(), "one");
    Tap();
    Run(0.3f);
    EXPECT_EQ(Shown(), "two");
}

INSTANTIATE_TEST_SUITE_P(
    Covers, CoverTest,
    testing::Values(CoverCase{"TheConsentQuestion", [](CoverTest& t) { t.ShowConsentQuestion(); },
                              "UserAnswerNo", nullptr},
                    CoverCase{"OurSampleAdvertisement",
                              [](CoverTest& t) { t.ShowSampleAdvertisement(); }, "InteractCloseAd",
                              nullptr},
                    CoverCase{"AnAdvertisementItsProviderDraws",
                              [](CoverTest& t) { t.ShowProviderAdvertisement(); }, nullptr,
                              [](CoverTest& t) { t.EndProviderAdvertisement(); }},
                    CoverCase{"AnOpenDialog", [](CoverTest&) { Dialog::IsEnabled = true; }, nullptr,
                              [](CoverTest&) { Dialog::IsEnabled = false; }}),
    [](const testing::TestParamInfo<CoverCase>& info) { return info.param.name; });

}  // namespace
