// The rewarded advertisement's prizes: what each grants once the player has earned it, how the
// coins and gems fly to their counters, and a fresh advertisement after every grant.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/world.h"
#include "engine/json/record.h"
#include "engine/storage/files.h"
#include "game/ads/ads_state.h"
#include "game/ads/rewards/rew_ad.h"
#include "game/ads/rewards/rewarded_ad_extension.h"
#include "game/art/art_library.h"
#include "game/battle/hud/battle_effects.h"
#include "game/battle/hud/effect_templates.h"
#include "game/battle/loop/game_manager.h"
#include "game/core/data/game_config.h"
#include "game/core/events/action_events.h"
#include "game/core/flow/app_manager.h"
#include "game/core/save/save_game.h"
#include "game/core/save/user_data.h"
#include "game/core/state/game_state.h"
#include "game/core/texts/app_languages.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/framework/pools/pools_layout.h"
#include "game/items/boosts/boost_property.h"
#include "game/items/boosts/boosts_layout.h"
#include "game/items/skills/skill_property.h"
#include "game/items/skills/skills_layout.h"
#include "game/kit/messages/messages_describe.h"
#include "game/kit/messages/messages_layout.h"
#include "game/kit/ui_build.h"
#include "tests/game/ads/fake_ad_service.h"
#include "tests/game/game_state_fixture.h"

namespace {

// Checks the path from a prize button to the player's purse. A test asks through
// RewardedAdExtension, which shows the holder's advertisement, and then calls that advertisement's
// handlers itself, since the fake does not answer on its own. What follows is read in four places:
// UserData, the save file in a scratch folder, the fake's record of loads and shows, and the
// message on screen. The icons need frames to fly, so their shares are compared after a run of the
// world, while the grant and the save are checked at once.
constexpr float kFrame = 1.0f / 60;

// The shares each counter was told of, smallest first: icons land in no set order.
struct ShareTrace : engine::Behaviour {
    std::multiset<int32_t> coins, gems;
    void OnCoin(const ActionEvents::AddCoinUI& e) { coins.insert(e.coins); }
    void OnGem(const ActionEvents::AddDiamondUI& e) { gems.insert(e.gems); }
};

// The shares expected for one flight: count equal ones and, if anything is left, one more.
// Shares(15, 333, 5) holds 15 times 333, which is 4995, and a 5, together 5000; a rest of 0 adds
// no entry.
std::multiset<int32_t> Shares(int32_t count, int32_t share, int32_t rest) {
    std::multiset<int32_t> shares;
    for (int32_t i = 0; i < count; ++i) shares.insert(share);
    if (rest > 0) shares.insert(rest);
    return shares;
}

class RewAdTest : public GameStateTest {
  protected:
    void SetUp() override {
        ASSERT_EQ(ArtLibrary::Load(BRINDLEMOOR_CONTENT_DIR).error, "");
        ASSERT_EQ(AppManager::LoadGameData(BRINDLEMOOR_CONTENT_DIR "/data").error, "");
        // Saves go to the fixture's own folder, so the tests read back just what they wrote.
        StartSaveFolder(folder_);
        RegisterEffectTemplates();
        engine::World::BuildScope scope(world_);
        engine::CreateGameObject("app").AddComponent<AppManager>();  // flies the icons
        engine::CreateGameObject("events").AddComponent<ActionEventDispatcher>();
        BuildPools();
        BuildMessages(UIBuild::MakeCanvas("Canvas", nullptr, 0).transform());
        engine::CreateGameObject("battle").AddComponent<GameManager>();
        engine::CreateGameObject("effects").AddComponent<BattleEffects>();
        BuildBoostClock();
        trace_ = &engine::CreateGameObject("trace").AddComponent<ShareTrace>();
        on_coin_ = ActionExtension::RegisterActionEvent(
            ActionCallback<ActionEvents::AddCoinUI>::Bind(trace_, &ShareTrace::OnCoin));
        on_gem_ = ActionExtension::RegisterActionEvent(
            ActionCallback<ActionEvents::AddDiamondUI>::Bind(trace_, &ShareTrace::OnGem));
        engine::GameObject& holder = engine::CreateGameObject("rewarded");
        holder.tag = RewAd::kTag;
        // The holder has asked for its first advertisement by the end of SetUp, before any frame,
        // so the counts of loads below start from 1.
        ad_ = &holder.AddComponent<RewAd>();
    }
    void TearDown() override { GameManager::ResetInstance(); }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world_.Tick(kFrame);
    }
    UserData Saved() const {
        const std::optional<UserData> saved = SavedIfAny();
        EXPECT_TRUE(saved) << "no save written";
        // With no save the test is marked as failed and gets default data, so the comparisons
        // after it still run. SavedIfAny is for tests in which having no save is a proper answer;
        // it also gives none for text that does not parse.
        return saved.value_or(UserData{});
    }
    // None before the first save.
    std::optional<UserData> SavedIfAny() const {
        const std::optional<std::string> text = engine::files::ReadText(SaveGame::file_path);
        if (!text) return std::nullopt;
        auto parsed = engine::json::Parse<UserData>(*text);
        if (!parsed.value) return std::nullopt;
        return *parsed.value;
    }
    std::string Message() const {
        const engine::json::Document shown = DescribeShownMessage();
        return shown.is_null() ? "" : shown.get<std::string>();
    }

    fake_ads::Installed fake_;
    ScratchFolder folder_{"rewad"};
    engine::World world_{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    ShareTrace* trace_ = nullptr;
    RewAd* ad_ = nullptr;
    // Members are destroyed in reverse order, so these handles go before the world that owns the
    // trace they call. The fake, declared first, outlives the world and the holder in it.
    engine::Subscription on_coin_, on_gem_;
};

struct PrizeCase {
    const char* name;
    std::function<void()> ask;  // the button the player pressed
    int32_t coins, gems;
    std::multiset<int32_t> coin_shares, gem_shares;
};

class RewAdPrize : public RewAdTest, public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(RewAdPrize, TheEarnedPrizeIsGrantedSavedAndFlown) {
    const PrizeCase& c = GetParam();
    world_.Tick(kFrame);  // the pools fill as they start
    ASSERT_TRUE(ad_->IsLoaded());
    c.ask();
    ASSERT_EQ(fake_.record->rewarded_shows, 1);
    EXPECT_FALSE(ads_state.isRealPause);
    // The test takes the network's part here. No frame runs between this and the checks of coins,
    // gems and save, so the grant cannot depend on the icons landing.
    ad_->rewardedAd->OnUserEarnedReward();
    EXPECT_EQ(UserData::Instance.Coin, c.coins);
    EXPECT_EQ(UserData::Instance.Diamond, c.gems);
    EXPECT_EQ(Saved().Coin, c.coins);
    EXPECT_EQ(Saved().Diamond, c.gems);
    // One load from SetUp and one asked for by the grant.
    EXPECT_EQ(fake_.record->rewarded_loads, 2);  // a fresh one at once
    EXPECT_TRUE(ad_->IsLoaded());
    // 180 frames, enough for the icons to land, since the counters are told their shares on
    // landing.
    Run(3);
    EXPECT_EQ(trace_->coins, c.coin_shares);
    EXPECT_EQ(trace_->gems, c.gem_shares);
}

INSTANTIATE_TEST_SUITE_P(
    Prizes, RewAdPrize,
    ::testing::Values(
        PrizeCase{"Gems", [] { RewardedAdExtension::ShowAdDiamond(); }, 0, 5, {}, Shares(5, 1, 0)},
        // 15 icons of 333 and the 5 left over.
        PrizeCase{
            "Coins", [] { RewardedAdExtension::ShowAdCoin(); }, 5000, 0, Shares(15, 333, 5), {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct NoPrizeCase {
    const char* name;
    std::optional<std::string> prize;
};

class RewAdNoPrize : public RewAdTest, public ::testing::WithParamInterface<NoPrizeCase> {};

TEST_P(RewAdNoPrize, NoneOrAnUnknownPrizeGrantsNothingAndAsksForNoFreshAdvertisement) {
    ad_->Prize = GetParam().prize;
    // Called directly, without showing anything, so the prize name alone decides the outcome. The
    // load count stays at the 1 from SetUp.
    ad_->HandleUserEarnedReward();
    EXPECT_EQ(UserData::Instance.Coin, 0);
    EXPECT_EQ(UserData::Instance.Diamond, 0);
    EXPECT_EQ(fake_.record->rewarded_loads, 1);
}

INSTANTIATE_TEST_SUITE_P(Prizes, RewAdNoPrize,
                         ::testing::Values(NoPrizeCase{"None", std::nullopt},
                                           NoPrizeCase{"Unknown", "coin50"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewAdTest, TheBoostAndSkillRowsThatAskedGetTheirPrize) {
    BoostProperty* boost = nullptr;
    SkillProperty* skill = nullptr;
    {
        engine::World::BuildScope scope(world_);
        boost = &engine::CreateGameObject("boost").AddComponent<BoostProperty>();
        skill = MakeSkillRow(nullptr).GetComponent<SkillProperty>();
    }
    BoostData data = game_state.data->boost_data.at(0);
    boost->Init(data);
    const Skill& ability = game_state.data->hero_skill_data.at(0);
    skill->Init(ability);
    // Read before the advertisement, so the check asks for exactly one level more, whatever level
    // the skill starts at.
    const int32_t level = UserData::Instance.GetLevelSkill(ability.id);

    RewardedAdExtension::ShowAdBoost(engine::Guarded(boost, &BoostProperty::OnBuyCompleted2));
    ad_->rewardedAd->OnUserEarnedReward();
    EXPECT_EQ(boost->phase(), BoostProperty::Phase::Active);

    RewardedAdExtension::ShowAdSkill(engine::Guarded(skill, &SkillProperty::OnBuyCompleted2));
    // The handler is looked up again through ad_, because the boost's grant has already asked for
    // a fresh advertisement.
    ad_->rewardedAd->OnUserEarnedReward();
    EXPECT_EQ(UserData::Instance.GetLevelSkill(ability.id), level + 1);
    EXPECT_EQ(fake_.record->rewarded_shows, 2);
}

TEST_F(RewAdTest, ClosingWithoutTheRewardGrantsNothingAndLoadsAFreshOne) {
    RewardedAdExtension::ShowAdCoin();
    ad_->rewardedAd->OnAdClosed();
    EXPECT_EQ(UserData::Instance.Coin, 0);
    // Closing unpaid also asks for a new advertisement, so the player can try again; the message
    // tells him why nothing was granted.
    EXPECT_EQ(fake_.record->rewarded_loads, 2);
    EXPECT_EQ(Message(), AppLanguages::Text_Reward_Not_Earned);
}

TEST_F(RewAdTest, ClosingAfterTheRewardSaysNothing) {
    RewardedAdExtension::ShowAdCoin();
    // Copied before the grant, which already brings a fresh advertisement; the copy plays the old
    // one closing after it has paid.
    const auto closed = ad_->rewardedAd->OnAdClosed;
    ad_->rewardedAd->OnUserEarnedReward();
    closed();
    EXPECT_EQ(UserData::Instance.Coin, 5000);
    EXPECT_EQ(Message(), "");
}

// The prizes are the content's; what the asker counts runs once, before the grant is saved.
TEST_F(RewAdTest, ThePrizesAreTheConfiguredOnesAndTheAskerCountsBeforeTheSave) {
    // Set after SetUp has loaded the content, and unlike the 5000 and 5 granted above, so a prize
    // fixed in the code would fail here.
    GameConfig::Instance.ad_prize_coins = 1234;
    GameConfig::Instance.ad_prize_gems = 7;
    int counted = 0;
    // Starts as true, so the check below also fails if the callback does not run at all.
    bool prize_saved_when_counted = true;
    RewardedAdExtension::ShowAdCoin([&] {
        ++counted;
        const std::optional<UserData> saved = SavedIfAny();
        // No save yet and a save still showing 0 coins both count as not saved.
        prize_saved_when_counted = saved && saved->Coin != 0;
    });
    ad_->rewardedAd->OnUserEarnedReward();
    EXPECT_EQ(counted, 1);
    EXPECT_FALSE(prize_saved_when_counted);
    EXPECT_EQ(Saved().Coin, 1234);
    RewardedAdExtension::ShowAdDiamond([&] { ++counted; });
    ad_->rewardedAd->OnUserEarnedReward();
    // Two in total: the second asker was counted once, and the first one's callback did not run
    // again with the second reward.
    EXPECT_EQ(counted, 2);
    EXPECT_EQ(Saved().Diamond, 7);
}

TEST_F(RewAdTest, NoneLoadedTellsThePlayerAndGrantsNothing) {
    fake_.record->loads_at_once = false;
    // Asks again with loading switched off, so the holder is left with an advertisement that is
    // not loaded in place of the one from SetUp.
    ad_->NewRequestion();
    RewardedAdExtension::ShowAdDiamond();
    EXPECT_EQ(fake_.record->rewarded_shows, 0);
    EXPECT_EQ(Message(), "Ad is not ready at the moment! Please try again later!");
    EXPECT_TRUE(ads_state.isRealPause);
    EXPECT_EQ(UserData::Instance.Diamond, 0);
}

}  // namespace
