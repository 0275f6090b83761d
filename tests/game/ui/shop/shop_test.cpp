// The shop on its own layout, outside the battle: the coin packs' purchases as a table (enough,
// exactly enough, too few gems), the packs' texts and ribbons, and the gem packs, which give
// nothing while no advertisement can be shown.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/storage/files.h"
#include "game/ads/rewards/rew_ad.h"
#include "game/art/art_library.h"
#include "game/core/data/game_config.h"
#include "game/core/events/action_events.h"
#include "game/core/flow/app_manager.h"
#include "game/core/save/save_clock.h"
#include "game/core/save/save_game.h"
#include "game/core/save/user_data.h"
#include "game/core/state/game_state.h"
#include "game/core/texts/app_languages.h"
#include "game/core/texts/text_format.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/framework/pools/pools_layout.h"
#include "game/kit/dialogs/dialog.h"
#include "game/kit/messages/messages_describe.h"
#include "game/kit/messages/messages_layout.h"
#include "game/kit/ui_build.h"
#include "game/scenes/dialogs_layout.h"
#include "game/sound/sound_manager_layout.h"
#include "game/ui/shop/shop.h"
#include "game/ui/shop/shop_describe.h"
#include "game/ui/shop/shop_videos.h"
#include "tests/game/ads/fake_ad_service.h"
#include "tests/game/contrast.h"
#include "tests/game/game_state_fixture.h"
#include "tests/game/row_frame_fit.h"

namespace {

// Every share of coins that lands on the counter.
struct Landed : engine::Behaviour {
    // One entry per AddCoinUI event, in the order they arrive. An empty list therefore means that
    // no event was raised, not that the shares added up to zero.
    std::vector<int32_t> shares;
    void OnCoin(const ActionEvents::AddCoinUI& event) { shares.push_back(event.coins); }
};

// Fixture for the shop's tests. SetUp loads the art and the game data and starts the save folder,
// but builds no screen: a test calls Build with the packs it wants before it uses Dialog(),
// Message() or landed_.
class ShopTest : public GameStateTest {
  protected:
    // A failed ASSERT here ends SetUp, and GoogleTest then skips the test's body, so no test goes
    // on with content that failed to load.
    void SetUp() override {
        ASSERT_EQ(ArtLibrary::Load(BRINDLEMOOR_CONTENT_DIR).error, "");
        ASSERT_EQ(AppManager::LoadGameData(BRINDLEMOOR_CONTENT_DIR "/data").error, "");
        StartSaveFolder(folder_);
    }

    // Puts the packs into the game data before BuildDialogs runs, because the shop's rows exist as
    // soon as Build returns. The lists are taken by value, so a test may pass game_state.data's
    // own lists: they are copied before these fields are overwritten.
    void Build(std::vector<CoinData> coins, std::vector<DiamondData> gems = {}) {
        game_state.data->coin_packs = std::move(coins);
        game_state.data->diamond_packs = std::move(gems);
        // Objects made while this scope lives belong to world_. The scope ends with Build, so a
        // test that adds an object later opens its own.
        engine::World::BuildScope scope(world_);
        engine::CreateGameObject("events").AddComponent<ActionEventDispatcher>();
        BuildPools();
        BuildSoundManager();
        engine::Transform& canvas = UIBuild::MakeCanvas("Canvas", nullptr, 0).transform();
        BuildDialogs(canvas);
        BuildMessages(canvas);
        landed_ = &engine::CreateGameObject("landed").AddComponent<Landed>();
        // The subscription is kept in a member so that it lasts as long as the test, not just
        // until Build returns.
        on_coin_ = ActionExtension::RegisterActionEvent(
            ActionCallback<ActionEvents::AddCoinUI>::Bind(landed_, &Landed::OnCoin));
    }
    // Needs Build first, as both Dialog::Instance and the cast's result are dereferenced
    // unchecked. The method shares its name with the Dialog type, yet Dialog::Instance still finds
    // the type, because a lookup before :: ignores functions.
    Shop& Dialog() const {
        return *dynamic_cast<Shop*>(Dialog::Instance->Find(DialogEnum::DialogId::Shop));
    }
    // Turns "no message shown" into an empty string, so a table row can expect silence with "".
    std::string Message() const {
        const engine::json::Document shown = DescribeShownMessage();
        return shown.is_null() ? "" : shown.get<std::string>();
    }
    bool Played(const std::string& clip) const {
        const auto& played = engine::AudioSystem::PlayedClipNames();
        return std::find(played.begin(), played.end(), clip) != played.end();
    }
    // Reads the balance from the save file, not from UserData in memory. A missing file is read as
    // "{}" and, like a file without the field, gives -1, which no row of the purchase table
    // expects.
    int32_t SavedCoins() const {
        engine::json::Document saved = engine::json::Document::parse(
            engine::files::ReadText(SaveGame::file_path).value_or("{}"));
        return saved.value("Coin", -1);
    }

    // Members are destroyed in reverse order: the subscription goes first, then the world with the
    // object landed_ points to, and the folder last.
    ScratchFolder folder_{"shop"};
    engine::World world_{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    Landed* landed_ = nullptr;
    engine::Subscription on_coin_;
};

// One row of the table. The test starts each row at 7 coins, so coins_after is 7 plus value for a
// purchase and plain 7 for a refusal.
struct Purchase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int32_t value, price, gems;
    int32_t coins_after, gems_after;
    const char* message;
};

class CoinPurchaseTest : public ShopTest, public testing::WithParamInterface<Purchase> {};

TEST_P(CoinPurchaseTest, GemsBuyThePacksCoinsOrChangeNothing) {
    const Purchase& c = GetParam();
    Build({{c.value, c.price, ""}});
    // A start other than zero tells adding from overwriting: a pack of 500 must give 507, not 500.
    UserData::Instance.Coin = 7;
    UserData::Instance.Diamond = c.gems;
    // Cleared after Build and just before the press, so that the clips found below come from the
    // press alone.
    engine::AudioSystem::ClearPlayed();

    Dialog().CoinPacks.at(0)->InteractBuy();

    EXPECT_EQ(UserData::Instance.Coin, c.coins_after);
    EXPECT_EQ(UserData::Instance.Diamond, c.gems_after);
    EXPECT_EQ(Message(), c.message);
    // The 7 must match the starting coins above. A pack worth 0 coins would look like a refusal
    // here.
    const bool bought = c.coins_after != 7;
    EXPECT_EQ(Played("Fx_Purchase_Coin_Completed"), bought);
    // Expected on a refusal too: the touch sound answers the press, while the purchase sound
    // answers the result.
    EXPECT_TRUE(Played("Fx_Touch_Button"));
    // No battle to fly them in: the coins are saved and no share reaches the counter.
    EXPECT_TRUE(landed_->shares.empty());
    if (bought) {
        // No tick runs between the press and this read, so InteractBuy must have written the save
        // by the time it returns.
        EXPECT_EQ(SavedCoins(), c.coins_after);
    }
}

// The rows stand on both sides of the price: 12 gems less 5 leave 7, 10 less 10 leave 0 and still
// buy, and 9 against a price of 10 change nothing.
const Purchase kPurchases[] = {
    {"Plenty", 500, 5, 12, 507, 7, ""},
    {"PriceEqualsTheGems", 1200, 10, 10, 1207, 0, ""},
    {"OneGemShort", 1200, 10, 9, 7, 9, "Not enough coin!"},
    {"NoGems", 500, 5, 0, 7, 0, "Not enough coin!"},
};
INSTANTIATE_TEST_SUITE_P(Purchases, CoinPurchaseTest, testing::ValuesIn(kPurchases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopTest, PacksShowTheirTitlesPricesAndOnlyRibbonsWithText) {
    // A coin pack is its coins, its price in gems and its ribbon text; a gem pack is its title,
    // its gems and its ribbon text. Each kind has one pack with a ribbon and one without.
    Build({{500, 5, ""}, {1200, 10, "+20%"}}, {{"Pouch of Gems", 3, "Popular"}, {"Bag", 2, ""}});
    DialogExtension::EnableDialog(DialogEnum::DialogId::Shop);
    const Shop& shop = Dialog();
    EXPECT_EQ(shop.CoinPacks[0]->label_name->text, "500 Coins");
    EXPECT_EQ(shop.CoinPacks[1]->label_price->text, "10");
    EXPECT_FALSE(shop.CoinPacks[0]->transform_sale_cover->activeSelf());
    EXPECT_TRUE(shop.CoinPacks[1]->transform_sale_cover->activeSelf());
    EXPECT_EQ(shop.CoinPacks[1]->description_sale->text, "+20%");
    EXPECT_EQ(shop.DiamondPacks[0]->label_name->text, "Pouch of Gems");
    EXPECT_TRUE(shop.DiamondPacks[0]->transform_sale_cover->activeSelf());
    EXPECT_FALSE(shop.DiamondPacks[1]->transform_sale_cover->activeSelf());
    // Both of a gem pack's buttons are videos: each says how many the shop has left this hour.
    for (const auto& pack : shop.DiamondPacks) EXPECT_EQ(pack->label_price->text, "3 left");
    // The number in a button's name is the pack's index within its own kind, so the second gem
    // pack and the second coin pack both end in _1.
    EXPECT_EQ(shop.DiamondPacks[1]->button_buy->gameObject().name, "InteractBuyDiamondPack_1");
    EXPECT_EQ(shop.CoinPacks[1]->button_buy->gameObject().name, "InteractBuyCoinPack_1");
}

TEST_F(ShopTest, AGemPackGivesNothingWhileNoAdvertisementCanBeShown) {
    // No RewAd is added to this world, unlike in the allowance test below, so the press has no
    // advertisement to show. The empty coin list also shows that the shop builds without coin
    // packs.
    Build({}, {{"Pouch of Gems", 3, ""}});
    UserData::Instance.Diamond = 4;
    Dialog().DiamondPacks.at(0)->InteractBuy();
    EXPECT_EQ(UserData::Instance.Diamond, 4);
    EXPECT_EQ(Message(), std::string(AppLanguages::Text_Ad_Not_Available));
}

// The number a payout text names: "+5,000" is 5000, "+5 gems" is 5.
int32_t PaidNumber(const std::string& text) {
    // Signs and commas are skipped and any other character ends the number: "+5,000" collects
    // "5000", and in "+5 gems" the space stops it at "5".
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c != '+' && c != ',')
            break;
    }
    // std::stoi throws on an empty string, so a text without a number gives -1, which then fails
    // the comparison with a real payout.
    return digits.empty() ? -1 : std::stoi(digits);
}

// Over the shipped packs: every button says what it pays, and a coin pack's purchase pays
// exactly that. The advertisement buttons pay the rewarded prizes (5,000 coins, 5 gems) and a
// gem pack's watch button its own gems.
TEST_F(ShopTest, EveryButtonSaysWhatItPays) {
    ASSERT_EQ(AppManager::LoadGameData(BRINDLEMOOR_CONTENT_DIR "/data").error, "");
    Build(game_state.data->coin_packs, game_state.data->diamond_packs);
    // Taken once, before any purchase, so the loop below compares what the buttons promised
    // beforehand with what was paid.
    const engine::json::Document shop = DescribeShop();
    ASSERT_TRUE(shop.is_object());
    EXPECT_EQ(shop["title"], "Shop");
    const Shop& dialog = Dialog();
    // Must hold before the loops, which find rows by position: the coin packs come first, then the
    // gem packs.
    ASSERT_EQ(shop["packs"].size(), dialog.CoinPacks.size() + dialog.DiamondPacks.size());
    for (size_t i = 0; i < dialog.CoinPacks.size(); ++i) {
        const engine::json::Document& row = shop["packs"][i];
        CoinPack& pack = *dialog.CoinPacks[i];
        EXPECT_EQ(row["kind"], "coins");
        EXPECT_EQ(row["name"], TextFormat::Grouped(pack.coin_data.value) + " Coins");
        EXPECT_EQ(row["buy"]["price"], std::to_string(pack.coin_data.price_gem));
        EXPECT_EQ(row["ad"]["pays"], "+5,000");
        // The text is checked against the literal above and against the configured prize here, so
        // a change of the prize has to change the literal too.
        EXPECT_EQ(PaidNumber(row["ad"]["pays"]), GameConfig::Instance.ad_prize_coins);
        // Reset for each pack, so the balance afterwards is this pack's payout and not a running
        // sum. The gems are set to exactly the price, which is enough to buy.
        UserData::Instance.Coin = 0;
        UserData::Instance.Diamond = pack.coin_data.price_gem;
        pack.InteractBuy();
        EXPECT_EQ(PaidNumber(row["buy"]["pays"]), UserData::Instance.Coin) << row.dump();
    }
    for (size_t i = 0; i < dialog.DiamondPacks.size(); ++i) {
        // Gem rows follow the coin rows: with 4 coin packs, gem pack 0 would be row 4. The button
        // names further down still count from 0.
        const engine::json::Document& row = shop["packs"][dialog.CoinPacks.size() + i];
        const DiamondData& data = dialog.DiamondPacks[i]->diamond_data;
        EXPECT_EQ(row["kind"], "gems");
        EXPECT_EQ(row["name"], data.description);
        EXPECT_EQ(row["amount"], std::to_string(data.value) + " Gems");
        EXPECT_EQ(row["buy"]["pays"], "+" + std::to_string(data.value) + " gems");
        EXPECT_EQ(row["ad"]["pays"], "+5 gems");
        EXPECT_EQ(PaidNumber(row["ad"]["pays"]), GameConfig::Instance.ad_prize_gems);
        EXPECT_EQ(row["buy"]["button"], "InteractBuyDiamondPack_" + std::to_string(i));
        EXPECT_EQ(row["ad"]["button"], "InteractAdDiamondPack_" + std::to_string(i));
    }
}

// Every video button of the shop draws on one allowance an hour: each says what is left, a
// watched video counts, and once none is left a tap shows no video and says when the next
// comes. The count is in the save, so a restart finds the hour as it was.
TEST_F(ShopTest, TheShopsVideosStopAtTheHoursAllowanceSharedByEveryVideoButton) {
    fake_ads::Installed fake;
    // Two videos use up the allowance, so one from a coin pack and one from a gem pack show that
    // they share it.
    GameConfig::Instance.shop_ads_per_hour = 2;
    Build({{500, 5, ""}}, {{"Pouch of Gems", 3, ""}});
    RewAd* ad = nullptr;
    {
        engine::World::BuildScope scope(world_);
        engine::GameObject& holder = engine::CreateGameObject("rewarded");
        holder.tag = RewAd::kTag;
        ad = &holder.AddComponent<RewAd>();
    }
    DialogExtension::EnableDialog(DialogEnum::DialogId::Shop);
    world_.Tick(1.0f / 60);
    // Reads the labels afresh at each call. The coin pack's label_price is left out because it
    // shows a price in gems, not a video count.
    const auto shown = [this] {
        const Shop& shop = Dialog();
        return std::vector<std::string>{shop.CoinPacks[0]->label_ad_price->text,
                                        shop.DiamondPacks[0]->label_price->text,
                                        shop.DiamondPacks[0]->label_ad_price->text};
    };
    EXPECT_EQ(shown(), std::vector<std::string>(3, "2 left"));

    Dialog().CoinPacks[0]->InteractBuy2();
    // The test plays the provider's part: the reward arrives only with this call, and the tick
    // after it comes before the balance and the labels are checked.
    ad->rewardedAd->OnUserEarnedReward();
    world_.Tick(1.0f / 60);
    EXPECT_EQ(UserData::Instance.Coin, GameConfig::Instance.ad_prize_coins);
    EXPECT_EQ(shown(), std::vector<std::string>(3, "1 left"));

    Dialog().DiamondPacks[0]->InteractBuy2();
    ad->rewardedAd->OnUserEarnedReward();
    world_.Tick(1.0f / 60);
    EXPECT_EQ(UserData::Instance.Diamond, GameConfig::Instance.ad_prize_gems);
    EXPECT_EQ(shown(), std::vector<std::string>(3, "0 left"));

    // Remembered so that the three taps below, one on each video button, can be shown to start no
    // further video.
    const int shows = fake.record->rewarded_shows;
    Dialog().CoinPacks[0]->InteractBuy2();
    Dialog().DiamondPacks[0]->InteractBuy2();
    Dialog().DiamondPacks[0]->InteractBuy();
    EXPECT_EQ(fake.record->rewarded_shows, shows);
    // The wait counts from the first video and is rounded up to whole minutes, so a few seconds
    // spent in the test still read as 60.
    EXPECT_EQ(Message(), "No more shop videos this hour. Next in 60 min.");
    EXPECT_EQ(UserData::Instance.Coin, GameConfig::Instance.ad_prize_coins);

    // The gems' grant saved the count with them.
    StartSaveFolder(folder_);
    // Read after the save folder was started again, so the 2 comes from the save and not from what
    // the test left in memory.
    EXPECT_EQ(UserData::Instance.shop_ads_in_hour, 2);
    EXPECT_EQ(ShopVideos::Left(UserData::Instance, GameConfig::Instance, SaveClock::Now()), 0);
}

TEST_F(ShopTest, EveryButtonStaysInsideItsRowFrame) {
    // Uses the shipped packs, since their real titles and prices are what the rows have to hold.
    Build(game_state.data->coin_packs, game_state.data->diamond_packs);
    for (const auto& pack : Dialog().CoinPacks)
        EXPECT_EQ(ButtonsOutsideTheFrame(pack->gameObject()), std::vector<std::string>{});
    for (const auto& pack : Dialog().DiamondPacks)
        EXPECT_EQ(ButtonsOutsideTheFrame(pack->gameObject()), std::vector<std::string>{});
}

// Every label of a button paid by watching reads at 4.5:1 at least on its pill.
TEST_F(ShopTest, TheWatchLabelsAreReadable) {
    Build(game_state.data->coin_packs, game_state.data->diamond_packs);
    // An ASSERT inside the lambda returns from the lambda only, so one missing label fails the
    // test but the remaining buttons are still checked.
    const auto check = [](const engine::Ref<engine::Text>& text,
                          const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(text && button);
        const auto* pill = button->gameObject().GetComponent<engine::Image>();
        ASSERT_NE(pill, nullptr);
        EXPECT_GE(ContrastRatio(text->color, ColourUnder(*text, *pill)), 4.5f)
            << button->gameObject().name << " \"" << text->text << "\"";
    };
    for (const auto& pack : Dialog().CoinPacks) check(pack->label_ad_price, pack->button_ad);
    for (const auto& pack : Dialog().DiamondPacks) {
        check(pack->label_ad_price, pack->button_ad);
        // A gem pack's main button is paid by watching as well, so its label is held to the same
        // contrast. A coin pack's is paid in gems and is not checked here.
        check(pack->label_price, pack->button_buy);
    }
}

}  // namespace
