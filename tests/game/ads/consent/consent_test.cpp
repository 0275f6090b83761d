// The ad-personalisation answer: the record in the preferences store, what the advertisements
// are started with, and when the question shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/app_open/ads_block.h"
#include "game/ads/consent/consent_describe.h"
#include "game/ads/consent/consent_extension.h"
#include "game/ads/consent/consent_layout.h"
#include "game/ads/consent/personalize_questions_ads.h"
#include "game/art/art_library.h"
#include "game/kit/dialogs/dialog.h"
#include "tests/game/ads/fake_ad_service.h"
#include "tests/game/bound_preferences.h"
#include "tests/game/find_named.h"
#include "tests/game/game_state_fixture.h"

namespace {

// Drives the consent question against a fake advertising service and a scratch preferences file. A
// test stores a record first if it needs one, then calls Start(), which builds the question in the
// world and runs one frame; only then does it answer, reset or inspect. The results are read from
// three places: the JSON kept under the key, the service's log of starts, and the panel with the
// dialog flag it holds.
constexpr const char* kKey = "PersonalizationAdsUser_Statement";
// The records are compared as whole strings, so field order and spacing count. The answer field is
// false here and in kAnsweredNo alike; only the statement field tells "not asked yet" from
// "refused".
constexpr const char* kUnanswered =
    R"({"PersonalizationAdsUser_Statement":false,"PersonalizationAdsUser_Answer":false})";
constexpr const char* kAnsweredNo =
    R"({"PersonalizationAdsUser_Statement":true,"PersonalizationAdsUser_Answer":false})";
constexpr const char* kAnsweredYes =
    R"({"PersonalizationAdsUser_Statement":true,"PersonalizationAdsUser_Answer":true})";

// What happens after the first frame, once the service has already been started from the stored
// record.
enum class Then { Nothing, Yes, No, Reset };

struct ConsentCase {
    const char* name;
    // With nullopt the key is never written, so the start meets a store without a record.
    std::optional<std::string> stored;  // before the start
    Then then;
    const char* stored_after;
    // One entry for each start, in order: {false, true} is a non-personalised start followed by a
    // personalised one.
    std::vector<bool> started_with;  // the personalisation of each start of the service
    bool panel_shown;
};

// The TEST_F tests below share this fixture and have no parameter, so SetUp and Start must not
// call GetParam().
class ConsentTest : public GameStateTest, public ::testing::WithParamInterface<ConsentCase> {
  protected:
    // A failed art load returns before prefs_ is filled and GoogleTest skips the test body, but
    // TearDown still runs; resetting the empty optional is harmless.
    void SetUp() override {
        ASSERT_EQ(ArtLibrary::Load(BRINDLEMOOR_CONTENT_DIR).error, "");
        prefs_.emplace(folder_ / "prefs.json");
    }
    void TearDown() override {
        PersonalizeQuestionsAds::ResetInstance();
        prefs_.reset();
    }
    // Anything the start should see, such as a stored record or an uninstalled service, must be in
    // place before this call. The returned reference lasts only as long as the object lives in
    // world_.
    PersonalizeQuestionsAds& Start() {
        PersonalizeQuestionsAds* consent = nullptr;
        {
            engine::World::BuildScope scope(world_);
            consent = &BuildConsentQuestion();
        }
        world_.Tick(1.0f / 60);
        return *consent;
    }

    // Members are destroyed in reverse order, so the world goes before the fake service its
    // objects were started with, and the folder outlives the preferences file in it.
    fake_ads::Installed fake_;
    engine::World world_{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    ScratchFolder folder_{"consent_test"};
    std::optional<BoundPreferences> prefs_;
};

TEST_P(ConsentTest, TheRecordTheStartAndTheQuestion) {
    const ConsentCase& c = GetParam();
    if (c.stored) engine::PlayerPrefs::SetString(kKey, *c.stored);
    PersonalizeQuestionsAds& consent = Start();
    switch (c.then) {
        case Then::Nothing:
            break;
        case Then::Yes:
            consent.UserAnswerProcessing(true);
            break;
        case Then::No:
            consent.UserAnswerProcessing(false);
            break;
        case Then::Reset:
            ConsentExtension::ClearAllPreferences();
            break;
    }
    EXPECT_EQ(engine::PlayerPrefs::GetString(kKey), c.stored_after);
    EXPECT_EQ(fake_.record->initialized, c.started_with);
    EXPECT_EQ(DescribeConsent()["panel_shown"], c.panel_shown);
    EXPECT_EQ(consent.IsPanelShown(), c.panel_shown);
}

// An answer starts the service again even when the flag stays the same: AnswerNo logs {false,
// false}, while StartAfterNo, with its answer already stored, logs a single false. Reset begins
// from a stored yes, so it logs true, then false once the record is cleared, and the panel
// returns.
INSTANTIATE_TEST_SUITE_P(
    Records, ConsentTest,
    ::testing::Values(
        // Until the player answers, advertisements start non-personalised and the question shows.
        ConsentCase{"FirstStart", std::nullopt, Then::Nothing, kUnanswered, {false}, true},
        ConsentCase{"AnswerNo", std::nullopt, Then::No, kAnsweredNo, {false, false}, false},
        ConsentCase{"AnswerYes", std::nullopt, Then::Yes, kAnsweredYes, {false, true}, false},
        ConsentCase{"StartAfterYes", kAnsweredYes, Then::Nothing, kAnsweredYes, {true}, false},
        ConsentCase{"StartAfterNo", kAnsweredNo, Then::Nothing, kAnsweredNo, {false}, false},
        ConsentCase{"Reset", kAnsweredYes, Then::Reset, kUnanswered, {true, false}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The stored yes gives a start with no question open. Initialisation is finished before the load,
// and the ASSERT proves an advertisement was held, so the checks after the reset cannot pass on an
// empty slot.
TEST_F(ConsentTest, AResetWithdrawsTheLoadedAppOpenAdvertisement) {
    engine::PlayerPrefs::SetString(kKey, kAnsweredYes);
    Start();
    fake_.advertising->FinishInit();
    fake_.advertising->FinishAppOpenLoad(true);
    ASSERT_TRUE(AdsEngine::AdsDistrict.AppOnenedAdLoad);
    ConsentExtension::ClearAllPreferences();
    EXPECT_FALSE(AdsEngine::AdsDistrict.AppOnenedAdLoad);
    EXPECT_EQ(AdsEngine::AdsDistrict._appOpenAd, nullptr);
}

// The two answers weigh the same: one size, one plate, one kind of label, either side of the
// middle; only their words differ.
TEST_F(ConsentTest, BothAnswersLookAlike) {
    PersonalizeQuestionsAds& consent = Start();
    engine::GameObject* yes = FindNamed(consent.gameObject(), "UserAnswerYes");
    engine::GameObject* no = FindNamed(consent.gameObject(), "UserAnswerNo");
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(no, nullptr);
    const engine::Rect yes_rect = yes->GetComponent<engine::RectTransform>()->WorldRect();
    const engine::Rect no_rect = no->GetComponent<engine::RectTransform>()->WorldRect();
    EXPECT_FLOAT_EQ(yes_rect.width, no_rect.width);
    EXPECT_FLOAT_EQ(yes_rect.height, no_rect.height);
    EXPECT_FLOAT_EQ(yes_rect.center().y, no_rect.center().y);
    // World x is 0 in the middle, so mirrored centres have opposite signs: one at -120 needs the
    // other at 120.
    EXPECT_FLOAT_EQ(yes_rect.center().x, -no_rect.center().x);
    const auto* yes_plate = yes->GetComponent<engine::Image>();
    const auto* no_plate = no->GetComponent<engine::Image>();
    EXPECT_EQ(yes_plate->sprite, no_plate->sprite);
    EXPECT_EQ(yes_plate->color, no_plate->color);
    const auto* yes_label = FindNamed(*yes, "Label")->GetComponent<engine::Text>();
    const auto* no_label = FindNamed(*no, "Label")->GetComponent<engine::Text>();
    EXPECT_EQ(yes_label->fontSize, no_label->fontSize);
    EXPECT_EQ(yes_label->bold, no_label->bold);
    EXPECT_EQ(yes_label->color, no_label->color);
}

// Nothing under the question takes a press: it holds the screen as a dialog does while it
// shows, and lets go when answered, or when it goes with its scene.
TEST_F(ConsentTest, TheQuestionHoldsTheScreenWhileItShows) {
    PersonalizeQuestionsAds& consent = Start();
    ASSERT_TRUE(consent.IsPanelShown());
    EXPECT_TRUE(Dialog::IsEnabled);
    consent.UserAnswerProcessing(false);
    EXPECT_FALSE(Dialog::IsEnabled);
    // Clearing the answer brings the question back, so the destruction below happens while it
    // holds the screen.
    ConsentExtension::ClearAllPreferences();
    EXPECT_TRUE(Dialog::IsEnabled);
    engine::Destroy(&consent.gameObject());
    // The flag is read after a further frame, which lets the destruction finish; consent must not
    // be used from here on.
    world_.Tick(1.0f / 60);
    EXPECT_FALSE(Dialog::IsEnabled);
}

TEST_F(ConsentTest, WithAdvertisementsOffNothingIsAskedOrStarted) {
    // This has to come before Start(), so that the first frame already finds no service.
    ads::AdServices::Uninstall();
    PersonalizeQuestionsAds& consent = Start();
    EXPECT_FALSE(consent.IsPanelShown());
    // The unanswered record is written even though no question shows.
    EXPECT_EQ(engine::PlayerPrefs::GetString(kKey), kUnanswered);
    // With a service installed this same call reopens the panel, as the Reset case expects; here
    // it must stay closed.
    ConsentExtension::ClearAllPreferences();
    EXPECT_FALSE(consent.IsPanelShown());
}

}  // namespace
