// Paying prices: each currency's rule, the fixed order of a payment, and the refused cases.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/json/record.h"
#include "engine/storage/files.h"
#include "game/core/flow/app_manager.h"
#include "game/core/save/save_game.h"
#include "game/core/save/user_data.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "tests/game/game_state_fixture.h"

namespace fs = std::filesystem;

namespace {

using Id = Currency::CurrencyId;
using Event = ActionEnums::ActionID;

// What a payment left behind, in the order it happened.
struct Trace : engine::Behaviour {
    std::vector<std::string> steps;
    void OnRefreshCoin(const std::any&) { Record("RefreshCoin"); }
    void OnRefreshDiamond(const std::any&) { Record("RefreshDiamond"); }
    // Each step also notes the balances in memory and on disk at that moment.
    void Record(const std::string& step) {
        // Stays "none" while no save file can be read, which is how a step shows that nothing has
        // been written yet.
        std::string saved = "none";
        if (std::optional<std::string> text = engine::files::ReadText(SaveGame::file_path)) {
            const UserData file = *engine::json::Parse<UserData>(*text).value;
            saved = std::to_string(file.Coin) + "/" + std::to_string(file.Diamond);
        }
        // Builds entries such as "RefreshCoin mem 0/7 file 0/7", coins before gems. Equal pairs
        // show that the file was already written when the step happened; a post sent before the
        // save would show the old file or none.
        steps.push_back(step + " mem " + std::to_string(UserData::Instance.Coin) + "/" +
                        std::to_string(UserData::Instance.Diamond) + " file " + saved);
    }
};

class CurrencyTest : public GameStateTest {
  protected:
    void SetUp() override {
        StartSaveFolder(folder_);
        // The dispatcher has to exist before the two handlers can be registered with it. They are
        // bound to the trace, so the refresh events and the payment's callback land in one list
        // and their order can be compared.
        ActionEventDispatcher& events =
            engine::CreateGameObject("events").AddComponent<ActionEventDispatcher>();
        on_coin_ = events.RegisterEvent(Event::RefreshCoin,
                                        ActionCallback::Bind(&trace_, &Trace::OnRefreshCoin));
        on_diamond_ = events.RegisterEvent(Event::RefreshDiamond,
                                           ActionCallback::Bind(&trace_, &Trace::OnRefreshDiamond));
    }
    void TearDown() override { ActionEventDispatcher::ResetInstance(); }

    void Pay(Id id, int32_t price) {
        // The callback records a step too, so a refused payment leaves the list empty.
        AppManager::MinusCurrency(id, price, [this] { trace_.Record("paid"); });
    }

    ScratchFolder folder_{"currency"};
    // Members are built in the order declared: the world has to stand before the trace object
    // below is created.
    engine::World world_{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    Trace& trace_ = engine::CreateGameObject("trace").AddComponent<Trace>();
    engine::Subscription on_coin_, on_diamond_;
};

}  // namespace

// One payment: the balances before it, the price, and the trace it must leave. An empty list of
// steps stands for a refusal.
struct PaymentCase {
    const char* label;
    Id id;
    int32_t coins, gems, price;
    std::vector<std::string> steps;  // what the payment did, in order
};

class PaymentTest : public CurrencyTest, public ::testing::WithParamInterface<PaymentCase> {};

TEST_P(PaymentTest, TakesSavesPostsThenCallsBackOrChangesNothing) {
    const PaymentCase& c = GetParam();
    // The balances are set in memory only, without a save, so a file found afterwards can only
    // come from the payment.
    UserData::Instance.Coin = c.coins;
    UserData::Instance.Diamond = c.gems;
    Pay(c.id, c.price);
    EXPECT_EQ(trace_.steps, c.steps);
    // A refusal must leave no mark: both balances as they were and no save file. The free payment
    // does not come here, because its callback leaves one step.
    if (c.steps.empty()) {
        EXPECT_EQ(UserData::Instance.Coin, c.coins);
        EXPECT_EQ(UserData::Instance.Diamond, c.gems);
        EXPECT_FALSE(engine::files::Exists(SaveGame::file_path));
    }
}

// The limits of each rule. A balance equal to the price is enough (100 - 100 = 0), one short is
// not, and a price of 0 goes through on an empty balance. A free payment ignores its price of 99,
// saves nothing and only calls back. A price of -5 is refused, since subtracting it would hand out
// coins.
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

TEST_F(CurrencyTest, APaymentWithoutCallbackOrDispatcherStillTakesAndSaves) {
    ActionEventDispatcher::Instance->Clear();
    UserData::Instance.Coin = 30;
    // No callback is passed, so the payment has to cope with an empty one. It still takes 30 - 12
    // = 18.
    AppManager::MinusCurrency(Id::Coins, 12);
    EXPECT_EQ(UserData::Instance.Coin, 18);
    // Read back from the file and not from memory, which shows that the save is complete when the
    // call returns.
    const UserData file =
        *engine::json::Parse<UserData>(*engine::files::ReadText(SaveGame::file_path)).value;
    EXPECT_EQ(file.Coin, 18);
}

struct RefusalText {
    const char* name;
    Id id;
    const char* text;
};

class RefusalTextTest : public ::testing::TestWithParam<RefusalText> {};

TEST_P(RefusalTextTest, EachCurrencyHasItsWords) {
    EXPECT_EQ(Currency::TextNotPayable(GetParam().id), GetParam().text);
}

// Free and a value outside the enum share the fallback text. The cast to -1 stands for a number
// that names no currency.
INSTANTIATE_TEST_SUITE_P(
    Currencies, RefusalTextTest,
    ::testing::Values(RefusalText{"Ads", Id::Ads,
                                  "Ad is not ready at the moment! Please try again later!"},
                      RefusalText{"Gems", Id::Gems, "Not enough coin!"},
                      RefusalText{"Coins", Id::Coins, "Not enough coin!"},
                      RefusalText{"Free", Id::Free, "Unknown"},
                      RefusalText{"NoSuchCurrency", static_cast<Id>(-1), "Unknown"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// One gain: the balance before, the amount added, the balance wanted, and how many log lines it
// may write.
struct GainCase {
    const char* name;
    int32_t balance;
    int32_t amount;
    int32_t want;
    size_t log_lines;
};

class CurrencyGainTest : public ::testing::TestWithParam<GainCase> {
  protected:
    void SetUp() override {
        // The log buffer is shared by the whole program. Lines left by an earlier test would spoil
        // the count, so it is emptied before and after.
        engine::LogBuffer::SetEcho(false);
        engine::LogBuffer::Clear();
    }
    void TearDown() override { engine::LogBuffer::Clear(); }
};

TEST_P(CurrencyGainTest, AGainStopsAtTheLargestBalanceAndSaysSoOnce) {
    const GainCase& c = GetParam();
    int32_t balance = c.balance;
    // Add changes the balance it is given in place.
    Currency::Add(balance, c.amount);
    EXPECT_EQ(balance, c.want);
    EXPECT_EQ(engine::LogBuffer::Lines().size(), c.log_lines);
}

constexpr int32_t kTop = std::numeric_limits<int32_t>::max();

// The log line marks arrival at the top, not a loss: just_fits loses nothing and still writes one,
// while a balance already there writes none. 2147483640 + 10 would pass the largest value by 3 and
// stops at it. In largest_gain the plain sum does not fit 32 bits, so the check cannot rest on
// adding first in that type. A negative gain leaves the balance alone and logs nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurrencyGainTest,
    ::testing::Values(GainCase{"plain", 10, 5, 15, 0}, GainCase{"just_fits", kTop - 5, 5, kTop, 1},
                      GainCase{"gold_drop_past_the_top", 2147483640, 10, kTop, 1},
                      GainCase{"largest_gain", kTop - 1, kTop, kTop, 1},
                      GainCase{"already_at_the_top", kTop, 1, kTop, 0},
                      GainCase{"negative_takes_nothing", 10, -5, 10, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
