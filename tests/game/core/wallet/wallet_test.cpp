// The wallet: each currency's price, the fixed order of a payment, the refused cases, prizes
// with and without a flier, the shop's exchange under one save, and the two hooks.
#include "game/core/wallet/wallet.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/json/record.h"
#include "engine/storage/files.h"
#include "game/core/events/action_events.h"
#include "game/core/save/save_game.h"
#include "game/core/save/user_data.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/kit/messages/messages_describe.h"
#include "game/kit/messages/messages_layout.h"
#include "game/kit/ui_build.h"
#include "tests/game/game_state_fixture.h"

namespace {

using Id = Currency::CurrencyId;

// What a payment or a prize left behind, in the order it happened.
struct Trace : engine::Behaviour {
    // Filled by Record alone, so the refreshes, flights, ads and callbacks of one operation share
    // a single ordered list that a test compares whole.
    std::vector<std::string> steps;
    void OnRefreshCoin(const ActionEvents::RefreshCoin&) { Record("RefreshCoin"); }
    void OnRefreshDiamond(const ActionEvents::RefreshDiamond&) { Record("RefreshDiamond"); }
    // The flier: where it was asked to fly what.
    void Fly(const Wallet::Flight& flight) {
        // std::to_string prints a float with six decimals, which is why the expected texts read
        // "2.000000". The currency is written as its number: 2 for gems, 3 for coins.
        Record("fly " + std::to_string(static_cast<int>(flight.currency)) + " " +
               std::to_string(flight.amount) + " from " + std::to_string(flight.from.x) + " in " +
               std::to_string(flight.icons));
    }
    // The ad payer: watched to the end or not, as the test says.
    bool watched = true;
    // Read only when watched is false.
    Wallet::AdRefusal why = Wallet::AdRefusal::NotShown;
    void ShowAd(const std::function<void()>& paid,
                const std::function<void(Wallet::AdRefusal)>& refused) {
        // Recorded before either callback runs. The callbacks run inside this call, so "paid" can
        // only come after "ad" in the list.
        Record("ad");
        // At most one of the two runs. Both are tested first, because calling an empty
        // std::function throws.
        if (watched && paid) paid();
        if (!watched && refused) refused(why);
    }
    // Each step also notes the balances in memory and on disk at that moment.
    void Record(const std::string& step) {
        // Stays "none" while there is no save file to read, so "file none" in an expected step
        // means that nothing had been saved by then.
        std::string saved = "none";
        // The file is read anew at each step rather than at the end. A step that shows the new
        // balance on file therefore proves that the save came before that step.
        if (std::optional<std::string> text = engine::files::ReadText(SaveGame::file_path)) {
            const UserData file = *engine::json::Parse<UserData>(*text).value;
            saved = std::to_string(file.Coin) + "/" + std::to_string(file.Diamond);
        }
        steps.push_back(step + " mem " + std::to_string(UserData::Instance.Coin) + "/" +
                        std::to_string(UserData::Instance.Diamond) + " file " + saved);
    }
};

// The members depend on their order: the trace is a component of the world, so the world must be
// built before it. On the way out the subscriptions go first, then the world, then the folder.
class WalletTest : public GameStateTest {
  protected:
    void SetUp() override {
        // The new game is loaded before the scene is built. No file is written here, so the first
        // save a test sees is the wallet's own.
        StartSaveFolder(folder_);
        engine::World::BuildScope scope(world_);
        ActionEventDispatcher& events =
            engine::CreateGameObject("events").AddComponent<ActionEventDispatcher>();
        // The handles are kept in the fixture so that both registrations last for the whole test.
        on_coin_ = events.RegisterEvent(
            ActionCallback<ActionEvents::RefreshCoin>::Bind(&trace_, &Trace::OnRefreshCoin));
        on_diamond_ = events.RegisterEvent(
            ActionCallback<ActionEvents::RefreshDiamond>::Bind(&trace_, &Trace::OnRefreshDiamond));
        // A refused payment shows its words through these messages, and Message() reads them back.
        BuildMessages(UIBuild::MakeCanvas("Canvas", nullptr, 0).transform());
    }
    // Runs while the members, the world among them, are still alive, since gtest calls TearDown
    // before it destroys the fixture.
    void TearDown() override { ActionEventDispatcher::ResetInstance(); }

    // The callback records a step of its own, so its place in the list tells whether it ran before
    // or after the refresh and the save.
    void Pay(Id id, int32_t price) {
        Wallet::Pay(id, price, [this] { trace_.Record("paid"); });
    }
    // Changes memory only. The file stays absent until the wallet saves, which the "file none"
    // cases rely on.
    void SetBalances(int32_t coins, int32_t gems) {
        UserData::Instance.Coin = coins;
        UserData::Instance.Diamond = gems;
    }
    // The caller must hold the handle for as long as the flier is wanted; a test without a flier
    // holds an empty Subscription instead.
    engine::Subscription InstallFlier() {
        return Wallet::InstallFlier(Wallet::Flier::Bind(&trace_, &Trace::Fly));
    }
    engine::Subscription InstallAdPayer() {
        return Wallet::InstallAdPayer(Wallet::AdPayer::Bind(&trace_, &Trace::ShowAd));
    }
    // No message shown comes back as an empty string, so an expected "" means that nothing was
    // refused aloud.
    std::string Message() const {
        const engine::json::Document shown = DescribeShownMessage();
        return shown.is_null() ? "" : shown.get<std::string>();
    }

    ScratchFolder folder_{"wallet"};
    engine::World world_{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    // A reference to a component the world owns, valid only as long as world_ is.
    Trace& trace_ = engine::CreateGameObject("trace").AddComponent<Trace>();
    engine::Subscription on_coin_, on_diamond_;
};

}  // namespace

struct PaymentCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores, and
    // must differ from the other labels of the suite.
    const char* label;
    Id id;
    int32_t coins, gems, price;
    std::vector<std::string> steps;  // what the payment did, in order
};

class PaymentTest : public WalletTest, public ::testing::WithParamInterface<PaymentCase> {};

TEST_P(PaymentTest, TakesSavesPostsThenCallsBackOrChangesNothing) {
    const PaymentCase& c = GetParam();
    UserData::Instance.Coin = c.coins;
    UserData::Instance.Diamond = c.gems;
    Pay(c.id, c.price);
    EXPECT_EQ(trace_.steps, c.steps);
    // With no steps there is no recorded balance to compare, so a refusal is checked here
    // directly: both balances as before and no file written. The other cases carry their balances
    // inside the step texts.
    if (c.steps.empty()) {
        EXPECT_EQ(UserData::Instance.Coin, c.coins);
        EXPECT_EQ(UserData::Instance.Diamond, c.gems);
        EXPECT_FALSE(engine::files::Exists(SaveGame::file_path));
    }
}

// Coins are tried on both sides of the limit: 100 pay a price of 100 and leave 0, while 99 are
// refused although 500 gems lie beside them. GemsPaid leaves 12 - 5 = 7, on file before the
// refresh is posted. A gem price of zero still saves and posts; Free ignores its price of 99 and
// does neither. A price of -5 must be refused, since taking it would raise 10 coins to 15.
INSTANTIATE_TEST_SUITE_P(
    Currencies, PaymentTest,
    ::testing::Values(
        PaymentCase{"CoinsEqualToThePrice",
                    Id::Coins,
                    100,
                    7,
                    100,
                    {"RefreshCoin mem 0/7 file 0/7", "paid mem 0/7 file 0/7"}},
        PaymentCase{"CoinsOneShort", Id::Coins, 99, 500, 100, {}},
        PaymentCase{"GemsForAPriceOfZero",
                    Id::Gems,
                    3,
                    0,
                    0,
                    {"RefreshDiamond mem 3/0 file 3/0", "paid mem 3/0 file 3/0"}},
        PaymentCase{"GemsPaid",
                    Id::Gems,
                    50,
                    12,
                    5,
                    {"RefreshDiamond mem 50/7 file 50/7", "paid mem 50/7 file 50/7"}},
        PaymentCase{"GemsOneShort", Id::Gems, 500, 4, 5, {}},
        PaymentCase{"FreeOnlyCallsBack", Id::Free, 10, 10, 99, {"paid mem 10/10 file none"}},
        // No advertisement can be shown without an ads manager: its message, no callback.
        PaymentCase{"AdsWithoutAnAd", Id::Ads, 10, 10, 0, {}},
        PaymentCase{"UnknownCurrency", static_cast<Id>(7), 10, 10, 1, {}},
        PaymentCase{"NegativePrice", Id::Coins, 10, 10, -5, {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(WalletTest, APaymentWithoutCallbackOrDispatcherStillTakesAndSaves) {
    ActionEventDispatcher::Instance->Clear();
    UserData::Instance.Coin = 30;
    // The callback argument is left out. The payment must still take 30 - 12 = 18 and write it to
    // the file.
    Wallet::Pay(Id::Coins, 12);
    EXPECT_EQ(UserData::Instance.Coin, 18);
    const UserData file =
        *engine::json::Parse<UserData>(*engine::files::ReadText(SaveGame::file_path)).value;
    EXPECT_EQ(file.Coin, 18);
}

TEST_F(WalletTest, ARefusedPriceShowsItsCurrencysWords) {
    SetBalances(0, 0);
    Pay(Id::Coins, 1);
    // Compared with the currency's own text, so rewording that text does not break this test.
    EXPECT_EQ(Message(), Currency::TextNotPayable(Id::Coins));
    EXPECT_TRUE(trace_.steps.empty());
}

struct AdCase {
    const char* name;
    // watched matters only with a payer installed; in the case "None" it has no effect.
    bool payer, watched;
    std::vector<std::string> steps;
    const char* message;
    Wallet::AdRefusal why = Wallet::AdRefusal::NotShown;
};

class AdPaymentTest : public WalletTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(AdPaymentTest, TheInstalledPayerShowsTheAdvertisement) {
    const AdCase& c = GetParam();
    SetBalances(10, 10);
    trace_.watched = c.watched;
    trace_.why = c.why;
    // Held in a local so that the payer is still installed when Pay runs.
    engine::Subscription payer = c.payer ? InstallAdPayer() : engine::Subscription{};
    Pay(Id::Ads, 0);
    EXPECT_EQ(trace_.steps, c.steps);
    EXPECT_EQ(Message(), c.message);
}

// An advertisement costs nothing: the balances stay 10/10 and no file is written, even when it is
// watched. No payer at all and a payer that answers NotShown lead to the same words; NotWatched
// has words of its own.
INSTANTIATE_TEST_SUITE_P(
    Payers, AdPaymentTest,
    ::testing::Values(
        AdCase{"None", false, true, {}, "Ad is not ready at the moment! Please try again later!"},
        AdCase{"Watched", true, true, {"ad mem 10/10 file none", "paid mem 10/10 file none"}, ""},
        AdCase{"NotWatched",
               true,
               false,
               {"ad mem 10/10 file none"},
               "Ad is not ready at the moment! Please try again later!"},
        AdCase{"Skipped",
               true,
               false,
               {"ad mem 10/10 file none"},
               "Reward not earned: the video did not play to the end.",
               Wallet::AdRefusal::NotWatched}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WalletTest, AHookGoesWithItsHandleButNotWithAStaleOne) {
    engine::Subscription first = InstallAdPayer();
    // A second payer takes the place of the first, so one payment shows one advertisement, not
    // two.
    engine::Subscription second = InstallAdPayer();
    first.Cancel();  // replaced: it no longer owns the hook
    Pay(Id::Ads, 0);
    EXPECT_EQ(trace_.steps.size(), 2u);  // the advertisement, then the payment
    second.Cancel();
    // The list is not cleared between payments. Had any payer still been installed, the count
    // would have risen from 2 to 4.
    Pay(Id::Ads, 0);
    EXPECT_EQ(trace_.steps.size(), 2u);
}

struct PrizeCase {
    const char* name;
    // Written by position in the cases: currency, amount, starting point, number of icons, whether
    // to save, and what to do when there is no flier. The last two are left out where their
    // defaults serve.
    Wallet::Prize prize;
    bool flier;
    std::vector<std::string> steps;
    int32_t coins, gems;  // the balances after it
};

class PrizeTest : public WalletTest, public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(PrizeTest, AddsSavesThenFliesOrTellsTheCounter) {
    const PrizeCase& c = GetParam();
    SetBalances(100, 10);
    // Has to outlive the Grant below, or the prize would be handled as one without a flier.
    engine::Subscription flier = c.flier ? InstallFlier() : engine::Subscription{};
    Wallet::Grant(c.prize);
    EXPECT_EQ(trace_.steps, c.steps);
    EXPECT_EQ(UserData::Instance.Coin, c.coins);
    EXPECT_EQ(UserData::Instance.Diamond, c.gems);
}

// The highest balance an int32_t can hold, 2147483647.
constexpr int32_t kTop = std::numeric_limits<int32_t>::max();

// The balance is raised and saved before anything is shown: 10 + 5 = 15 gems are in memory and on
// file when the flight starts. A flown prize posts no refresh, as the list holds the flight alone.
// In PastTheTop, 100 + 2147483647 would not fit the type, so the sum has to be capped. A zero
// amount, or a currency without a balance here such as Ads, changes nothing and does not fly.
INSTANTIATE_TEST_SUITE_P(
    Prizes, PrizeTest,
    ::testing::Values(
        PrizeCase{"GemsFlown",
                  {Id::Gems, 5, {2, 0, 0}, 15},
                  true,
                  {"fly 2 5 from 2.000000 in 15 mem 100/15 file 100/15"},
                  100,
                  15},
        PrizeCase{"GemsWithoutAFlierRefreshTheCounter",
                  {Id::Gems, 5, {2, 0, 0}, 15},
                  false,
                  {"RefreshDiamond mem 100/15 file 100/15"},
                  100,
                  15},
        PrizeCase{"CoinsWithoutAFlierRefreshTheCounter",
                  {Id::Coins, 50, {}, 15},
                  false,
                  {"RefreshCoin mem 150/10 file 150/10"},
                  150,
                  10},
        // An enemy's drop: not saved, and nothing tells the counter without a flight.
        PrizeCase{"UnsavedDropFlown",
                  {Id::Coins, 7, {-1, 0, 0}, 15, false, Wallet::Unflown::Nothing},
                  true,
                  {"fly 3 7 from -1.000000 in 15 mem 107/10 file none"},
                  107,
                  10},
        PrizeCase{"UnsavedDropWithoutAFlier",
                  {Id::Coins, 7, {}, 15, false, Wallet::Unflown::Nothing},
                  false,
                  {},
                  107,
                  10},
        // The balance stops at its top; the whole prize still flies.
        PrizeCase{"PastTheTop",
                  {Id::Coins, kTop, {}, 15},
                  true,
                  {"fly 3 2147483647 from 0.000000 in 15 mem 2147483647/10 file 2147483647/10"},
                  kTop,
                  10},
        PrizeCase{"Nothing", {Id::Gems, 0, {}, 15}, true, {}, 100, 10},
        PrizeCase{"NotACurrencyOfTheWallet", {Id::Ads, 5, {}, 15}, true, {}, 100, 10}),
    [](const auto& info) { return std::string(info.param.name); });

struct ExchangeCase {
    const char* name;
    int32_t gems;
    bool flier;
    bool paid;
    std::vector<std::string> steps;
    const char* message;
};

class ExchangeTest : public WalletTest, public ::testing::WithParamInterface<ExchangeCase> {};

TEST_P(ExchangeTest, ThePriceAndThePrizeGoIntoOneSave) {
    const ExchangeCase& c = GetParam();
    SetBalances(7, c.gems);
    engine::Subscription flier = c.flier ? InstallFlier() : engine::Subscription{};
    Wallet::Prize coins{Id::Coins, 500, {}, 15};
    // Without a flier the coins then post no refresh of their own, which leaves the gems' refresh
    // as the only step in WithoutAFlier.
    coins.unflown = Wallet::Unflown::Nothing;
    EXPECT_EQ(Wallet::Exchange(Id::Gems, 10, coins), c.paid);
    // The first step already shows both halves on file: 7 + 500 = 507 coins beside 12 - 10 = 2
    // gems. Had the price been saved by itself first, that step would read 7/2 on file.
    EXPECT_EQ(trace_.steps, c.steps);
    EXPECT_EQ(Message(), c.message);
}

// 10 gems are just enough and leave 0; 9 are refused, and then the prize is not given either.
INSTANTIATE_TEST_SUITE_P(
    Exchanges, ExchangeTest,
    ::testing::Values(
        ExchangeCase{"Flown",
                     12,
                     true,
                     true,
                     {"RefreshDiamond mem 507/2 file 507/2",
                      "fly 3 500 from 0.000000 in 15 mem 507/2 file 507/2"},
                     ""},
        ExchangeCase{"WithoutAFlier", 10, false, true, {"RefreshDiamond mem 507/0 file 507/0"}, ""},
        ExchangeCase{"OneGemShort", 9, true, false, {}, "Not enough coin!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WalletTest, TheFlowCountsWhatWasGivenAndPaidNotWhatWasRefused) {
    // Copies of the totals at the start. Only differences from them are compared, so the totals
    // need not begin at zero.
    const Wallet::Flow coins = Wallet::FlowOf(Id::Coins), gems = Wallet::FlowOf(Id::Gems);
    const auto moved = [&] {
        const Wallet::Flow& now_coins = Wallet::FlowOf(Id::Coins);
        const Wallet::Flow& now_gems = Wallet::FlowOf(Id::Gems);
        // The order is coins earned, coins spent, gems earned, gems spent; the expectation at the
        // end follows it.
        return std::vector<int64_t>{now_coins.earned - coins.earned, now_coins.spent - coins.spent,
                                    now_gems.earned - gems.earned, now_gems.spent - gems.spent};
    };
    // Sets the currency and the amount alone; the other fields keep their defaults.
    const auto prize = [](Id id, int32_t amount) {
        Wallet::Prize prize;
        prize.currency = id;
        prize.amount = amount;
        return prize;
    };
    SetBalances(std::numeric_limits<int32_t>::max() - 5, 20);
    Wallet::Grant(prize(Id::Coins, 100));  // only 5 fit
    // Also makes room below the top, so the 7 coins of the exchange later count in full.
    Pay(Id::Coins, 40);
    // Only 20 gems are there, so the 50 must not appear as spent.
    Pay(Id::Gems, 50);  // refused
    Wallet::Exchange(Id::Gems, 10, prize(Id::Coins, 7));
    Wallet::Grant(prize(Id::Gems, 3));
    // Coins earned are 5 + 7 = 12, not 100 + 7, because what did not fit under the top is not
    // counted. The gems show 3 earned and the 10 of the exchange spent.
    EXPECT_EQ(moved(), (std::vector<int64_t>{5 + 7, 40, 3, 10}));
}
