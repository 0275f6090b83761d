// Videos as a price: which callback each finished result calls, per placement, the way in
// without a manager, and the wallet's prices in Ads paid through the manager.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/world.h"
#include "game/ads/ad_manager_extension.h"
#include "game/ads/video/ads_manager.h"
#include "game/core/texts/app_languages.h"
#include "game/core/wallet/wallet.h"
#include "game/kit/messages/messages_describe.h"
#include "game/kit/messages/messages_layout.h"
#include "game/kit/ui_build.h"
#include "tests/game/ads/fake_ad_service.h"
#include "tests/game/game_state_fixture.h"

namespace {

using ads::ShowResult;

// The tests run against a fake ad service and a small world that holds one AdsManager. A test pays
// through AdManagerExtension or Wallet, lets the fake finish the video with a chosen result, and
// then reads what the callbacks appended to heard_.
class AdsManagerTest : public GameStateTest {
  protected:
    void SetUp() override {
        // The scope has to be open while the object is created, because it makes world_ the world
        // being built. It ends with SetUp, so a test that builds more objects opens its own.
        engine::World::BuildScope scope(world_);
        engine::CreateGameObject("ads").AddComponent<AdsManager>();
    }
    // TearDown runs before the fixture's members are destroyed, so the shared instance is cleared
    // while its world still exists and the next test doesn't inherit it.
    void TearDown() override { AdsManager::ResetInstance(); }

    // Pays through the placement and tells what the buyer heard.
    std::string Pay(bool rewarded) {
        // The words end in a space so that repeats and order stay visible: a callback run twice
        // would read "completed completed ", not pass as one call.
        auto completed = [this] { heard_ += "completed "; };
        auto failed = [this] { heard_ += "failed "; };
        if (rewarded)
            AdManagerExtension::ExecuteRewardAds(completed, failed);
        else
            AdManagerExtension::ExecuteVideoAds(completed, failed);
        return heard_;
    }

    // Members are built from top to bottom and destroyed in reverse, so the fake is installed
    // before the world exists and outlives the manager living in it.
    fake_ads::Installed fake_;
    engine::World world_{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    std::string heard_;
};

// One row finishes the same placement twice: heard is the whole log after the given result,
// heard_after_finished the whole log after an extra Finished.
struct ResultCase {
    const char* name;
    bool rewarded;
    ShowResult result;
    const char* heard;
    // A later Finished still reaches the buyer: the pair stayed registered.
    const char* heard_after_finished;
};

class AdsManagerResult : public AdsManagerTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(AdsManagerResult, EachResultCallsItsCallbackOnce) {
    const ResultCase& c = GetParam();
    const std::string placement(c.rewarded ? AdsManager::rewardVideoId : AdsManager::videoId);
    fake_.video->SetReady(placement);
    // A placement that isn't ready shows nothing, so without this step neither callback could be
    // reached.
    ASSERT_TRUE(c.rewarded ? AdManagerExtension::IsRewardVideoAvailable()
                           : AdManagerExtension::IsVideoAdsAvailable());
    Pay(c.rewarded);
    ASSERT_EQ(fake_.video->shown, std::vector<std::string>{placement});
    fake_.video->Finish(placement, c.result);
    EXPECT_EQ(heard_, c.heard);
    // The second Finished shows whether the callbacks are still held. After RewardedFinished the
    // log stays "completed ", so the pair was dropped; after PlainSkipped it grows from "" to
    // "completed ".
    fake_.video->Finish(placement, ShowResult::Finished);
    EXPECT_EQ(heard_, c.heard_after_finished);
}

// Skipped is where the placements differ: the rewarded one calls failed, while the plain one calls
// nothing and keeps waiting. Finished and Failed act alike on both.
INSTANTIATE_TEST_SUITE_P(
    Results, AdsManagerResult,
    ::testing::Values(
        ResultCase{"RewardedFinished", true, ShowResult::Finished, "completed ", "completed "},
        ResultCase{"RewardedSkipped", true, ShowResult::Skipped, "failed ", "failed "},
        ResultCase{"RewardedFailed", true, ShowResult::Failed, "failed ", "failed "},
        ResultCase{"PlainFinished", false, ShowResult::Finished, "completed ", "completed "},
        ResultCase{"PlainSkipped", false, ShowResult::Skipped, "", "completed "},
        ResultCase{"PlainFailed", false, ShowResult::Failed, "failed ", "failed "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, AnotherPlacementChangesNothingAndAnUnknownResultIsRefused) {
    fake_.video->SetReady(std::string(AdsManager::rewardVideoId));
    Pay(true);
    // The buyer waits on the rewarded placement, so a result for another id must not reach either
    // callback.
    fake_.video->Finish("elsewhere", ShowResult::Finished);
    EXPECT_EQ(heard_, "");
    // The manager is called directly here, past the fake. The value 7 is none of the three results
    // used above, and it must throw instead of being taken for one of them.
    EXPECT_THROW(AdsManager::Instance->OnPlacementFinished(AdsManager::rewardVideoId,
                                                           static_cast<ShowResult>(7)),
                 std::out_of_range);
}

// Paying for a video that isn't ready calls neither callback, not even failed; that differs from
// having no manager, where failed is called at once.
TEST_F(AdsManagerTest, NotReadyShowsNothingAndTheListenerGoesWithTheManager) {
    EXPECT_FALSE(AdManagerExtension::IsRewardVideoAvailable());
    EXPECT_FALSE(AdManagerExtension::IsVideoAdsAvailable());
    Pay(true);
    EXPECT_TRUE(fake_.video->shown.empty());
    EXPECT_EQ(heard_, "");
    // The count must be one beforehand, or the zero at the end would prove nothing about removal.
    ASSERT_EQ(fake_.video->listeners(), 1u);
    engine::Destroy(&AdsManager::Instance->gameObject());
    // The count is read after a tick, so the test doesn't promise that the listener is gone as
    // soon as Destroy returns.
    world_.Tick(1.0f / 60);
    EXPECT_EQ(fake_.video->listeners(), 0u);
}

struct WalletCase {
    const char* name;
    // Placements made ready before the payment, in this order; shown lists the videos the payment
    // must then start.
    std::vector<std::string> ready;
    std::vector<std::string> shown;
};

class AdsManagerWallet : public AdsManagerTest, public ::testing::WithParamInterface<WalletCase> {};

TEST_P(AdsManagerWallet, APriceInAdsShowsTheRewardedVideoBeforeThePlainOne) {
    const WalletCase& c = GetParam();
    for (const std::string& placement : c.ready) fake_.video->SetReady(placement);
    Wallet::Pay(Currency::CurrencyId::Ads, 0, [this] { heard_ += "paid "; });
    ASSERT_EQ(fake_.video->shown, c.shown);
    // With nothing shown there is no video to finish, and front() on an empty vector is undefined.
    if (c.shown.empty()) return;
    fake_.video->Finish(c.shown.front(), ShowResult::Finished);
    EXPECT_EQ(heard_, "paid ");
}

// "Both" makes the plain video ready first, so the rewarded one can't win merely by being ready
// earlier.
INSTANTIATE_TEST_SUITE_P(
    Placements, AdsManagerWallet,
    ::testing::Values(WalletCase{"Both", {"video", "rewardedVideo"}, {"rewardedVideo"}},
                      WalletCase{"PlainOnly", {"video"}, {"video"}}, WalletCase{"None", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The refusal appears as a message, so the message layout is built first. The rewarded video is
// made ready as well, which leaves the missing manager as the only reason to refuse.
TEST_F(AdsManagerTest, AManagerThatIsGoneLeavesTheWalletRefusingAsWithoutOne) {
    {
        engine::World::BuildScope scope(world_);
        BuildMessages(UIBuild::MakeCanvas("Canvas", nullptr, 0).transform());
    }
    fake_.video->SetReady(std::string(AdsManager::rewardVideoId));
    engine::Destroy(&AdsManager::Instance->gameObject());
    world_.Tick(1.0f / 60);
    Wallet::Pay(Currency::CurrencyId::Ads, 0, [this] { heard_ += "paid "; });
    EXPECT_TRUE(fake_.video->shown.empty());
    EXPECT_EQ(heard_, "");
    EXPECT_EQ(DescribeShownMessage(), Currency::TextNotPayable(Currency::CurrencyId::Ads));
}

// A price's rewarded video the player left early earns nothing and says so; one that failed
// says that no advertisement could be shown.
struct LeftCase {
    const char* name;
    ShowResult result;
    // A view holds no copy, so the text it points at has to outlive the case.
    std::string_view message;
};

class AdsManagerLeft : public AdsManagerTest, public ::testing::WithParamInterface<LeftCase> {};

TEST_P(AdsManagerLeft, AVideoNotWatchedToTheEndSaysWhy) {
    {
        engine::World::BuildScope scope(world_);
        BuildMessages(UIBuild::MakeCanvas("Canvas", nullptr, 0).transform());
    }
    const std::string placement(AdsManager::rewardVideoId);
    fake_.video->SetReady(placement);
    Wallet::Pay(Currency::CurrencyId::Ads, 0, [this] { heard_ += "paid "; });
    ASSERT_EQ(fake_.video->shown, std::vector<std::string>{placement});
    // Nothing is paid for either result; only the message tells a skipped video from a failed one.
    fake_.video->Finish(placement, GetParam().result);
    EXPECT_EQ(heard_, "");
    EXPECT_EQ(DescribeShownMessage(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Results, AdsManagerLeft,
                         ::testing::Values(LeftCase{"Skipped", ShowResult::Skipped,
                                                    AppLanguages::Text_Reward_Not_Earned},
                                           LeftCase{"Failed", ShowResult::Failed,
                                                    AppLanguages::Text_Ad_Not_Available}),
                         [](const auto& info) { return std::string(info.param.name); });

// This is a plain TEST without the fixture, so no manager is created; the reset clears an instance
// that an earlier test may have left.
TEST(AdsManagerAbsent, WithoutAManagerAPaymentFailsAtOnce) {
    AdsManager::ResetInstance();
    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    int failed = 0;
    AdManagerExtension::ExecuteRewardAds([] {}, [&failed] { ++failed; });
    AdManagerExtension::ExecuteVideoAds([] {}, [&failed] { ++failed; });
    // Both calls have already counted here, with no tick and no finished video in between, so the
    // failure is reported inside the call itself.
    EXPECT_EQ(failed, 2);
    EXPECT_FALSE(AdManagerExtension::IsRewardVideoAvailable());
}

}  // namespace
