// The boost dialog on the game's own layouts: a boost's whole cycle on game time with the dialog
// closed (its effect on the battle, the icon on the main screen, the buttons), the countdown
// texts written only while the dialog shows, and the payments that start nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/art/art_library.h"
#include "game/battle/enemies/normal_enemies.h"
#include "game/battle/hero/player.h"
#include "game/battle/hud/effect_templates.h"
#include "game/battle/loop/game_manager.h"
#include "game/core/events/action_events.h"
#include "game/core/flow/app_manager.h"
#include "game/core/save/save_game.h"
#include "game/core/save/user_data.h"
#include "game/core/state/contains.h"
#include "game/core/state/game_state.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/framework/pools/pools_layout.h"
#include "game/items/boosts/boost.h"
#include "game/items/boosts/boosts_describe.h"
#include "game/items/boosts/boosts_layout.h"
#include "game/kit/dialogs/dialog.h"
#include "game/kit/messages/messages_describe.h"
#include "game/kit/messages/messages_layout.h"
#include "game/kit/ui_build.h"
#include "game/scenes/dialogs_layout.h"
#include "game/ui/main_screen/main_screen_describe.h"
#include "game/ui/main_screen/play_overlay_layout.h"
#include "game/ui/main_screen/ui_game.h"
#include "game/ui/main_screen/ui_play.h"
#include "tests/game/game_state_fixture.h"
#include "tests/game/row_frame_fit.h"

namespace {

// Builds boost rows from data given by each test, presses their buttons or calls their handlers,
// moves game time on frame by frame and compares what the rest of the game then sees. A test first
// calls Build, which makes the scene inside world_, then reaches a row through Row, lets time pass
// with Run and reads the result from the dumps, the row's widgets, the posted events and the
// battle's figures. Contains, UserData and the Player statistics are shared statics, so tests set
// the values they depend on themselves. Two parameterised suites cover the full cycle and the
// refused payments; the remaining tests follow one rule at a time.
constexpr float kFrame = 1.0f / 60;
using Id = Currency::CurrencyId;

// Every RefreshBoost posted, by boost id.
struct RefreshTrace : engine::Behaviour {
    // Repeats are kept and order is preserved, so the size tells a start alone (one entry) from a
    // start and an end (two).
    std::vector<int32_t> ids;
    void OnRefresh(const ActionEvents::RefreshBoost& event) { ids.push_back(event.boost_id); }
};

// The pools, the play overlay, the dialogs and the messages as the battle scene builds them,
// the boost clock, a game manager with no battle on it, one boost row per case.
class BoostTest : public GameStateTest {
  protected:
    // The art and the tables are loaded before a test can call Build, because the rows and icons
    // are checked against them. A fatal failure here makes GoogleTest skip the test body, so a bad
    // content folder shows up as the loader's own error text.
    void SetUp() override {
        ASSERT_EQ(ArtLibrary::Load(BRINDLEMOOR_CONTENT_DIR).error, "");
        ASSERT_EQ(AppManager::LoadGameData(BRINDLEMOOR_CONTENT_DIR "/data").error, "");
        StartSaveFolder(folder_);
        RegisterEffectTemplates();
    }
    // Runs while world_ still exists, since the fixture's members are destroyed after TearDown.
    // The manager is reached through a static, which must not carry over into the next test.
    void TearDown() override { GameManager::ResetInstance(); }

    // Call it once, before Row, Run or Dialog. The boost data goes in first because the rows are
    // expected to be there as soon as Build returns, with no tick in between. An empty list is
    // allowed and gives a dialog without boosts.
    void Build(const std::vector<BoostData>& boosts) {
        game_state.data->boost_data = boosts;
        // CreateGameObject takes no world argument; this scope is what puts the objects below into
        // world_, so it has to stay open until the last one is made.
        engine::World::BuildScope scope(world_);
        engine::CreateGameObject("events").AddComponent<ActionEventDispatcher>();
        BuildPools();
        engine::Transform& canvas = UIBuild::MakeCanvas("Canvas", nullptr, 0).transform();
        play_ = &BuildPlayOverlay(canvas);
        canvas.gameObject().AddComponent<UIGame>().ui_play = play_;
        BuildDialogs(canvas);
        BuildMessages(canvas);
        BuildBoostClock();
        engine::CreateGameObject("battle").AddComponent<GameManager>();
        trace_ = &engine::CreateGameObject("trace").AddComponent<RefreshTrace>();
        // The returned subscription is kept in a member so that the trace goes on listening after
        // Build returns.
        on_refresh_ = ActionExtension::RegisterActionEvent(
            ActionCallback<ActionEvents::RefreshBoost>::Bind(trace_, &RefreshTrace::OnRefresh));
    }

    // Inside the body, "Dialog::" still means the dialog class and not this method, because name
    // lookup before "::" passes over functions. The cast is needed to reach the boost rows from
    // the general dialog type.
    Boost& Dialog() const {
        return *dynamic_cast<Boost*>(
            Dialog::Instance->dialogs.at(static_cast<int32_t>(DialogEnum::DialogId::Boost)).get());
    }
    // The index is the position in the list given to Build, not the boost's id.
    BoostProperty& Row(size_t index = 0) const { return *Dialog()._boost.at(index); }
    // The dump is made anew on each call, so the answer belongs to the present moment. The key is
    // the boost's name there, or its id as text when the game has no such boost, as with "9".
    std::string State(const char* name) const { return DescribeBoosts()[name]["state"]; }
    float TimeLeft(const char* name) const { return DescribeBoosts()[name]["time_left"]; }
    // With no message up the dump is null; turning that into an empty string lets a test compare
    // text in both situations.
    std::string Message() const {
        const engine::json::Document shown = DescribeShownMessage();
        return shown.is_null() ? "" : shown.get<std::string>();
    }
    // The added half rounds to the nearest frame, so a product that lands just under a whole
    // number loses none: 0.1 s gives 6 frames, 19.9 s gives 1194. Checks around a change of state
    // keep some frames away from the exact moment, as the summed frame times are not exact.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world_.Tick(kFrame);
    }

    ScratchFolder folder_{"boosts"};
    engine::World world_{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    UIPlay* play_ = nullptr;
    RefreshTrace* trace_ = nullptr;
    // Declared after world_, so it is destroyed first, while the trace it is bound to still
    // exists.
    engine::Subscription on_refresh_;
};

// A hero whose every blow is 10, with a defence of 5 and an earning stat of 1, and an enemy
// that blocks every blow it can.
struct Fight {
    // Both point to components that live in the world passed to Make; a Fight owns nothing and
    // must not outlive that world.
    Player* hero;
    NormalEnemies* enemy;

    // Equal lowest and highest damage and a critical chance of zero leave one possible result for
    // a blow, so the effects can be compared as exact numbers. The hero's statistics are static:
    // assigning whole new ones also drops modifiers left on them.
    static Fight Make(engine::World& world) {
        engine::World::BuildScope scope(world);
        Player& hero = engine::CreateGameObject("hero").AddComponent<Player>();
        auto& enemy = engine::CreateGameObject("enemy").AddComponent<NormalEnemies>();
        enemy.enemyData.BlockChance = 1;
        Player::MIN_DAMAGE = Player::MAX_DAMAGE = CharacterStat(10);
        Player::PHYSIC_DEFENSE = CharacterStat(5);
        Player::EARN_COIN = CharacterStat(1);
        Player::CRITICAL_CHANGE = CharacterStat(0);
        Player::HP = CharacterStat(100);
        Player::CURRENT_HP = 100;
        return {&hero, &enemy};
    }
    // What the hero's next blow takes off the blocking enemy.
    float Blow() const {
        // Health is refilled before the blow, so blows don't add up and the enemy survives them. A
        // blocked blow gives 1000 - 1000 = 0, one that lands gives 1000 - 990 = 10.
        enemy->_max_hp = enemy->_hp = 1000;
        hero->ResolveAttack(*enemy);
        return static_cast<float>(1000 - enemy->_hp);
    }
};

// One boost and what the outside should notice of it. The effect is a function because each boost
// changes a different figure, and it is called several times in the cycle: before, during and
// after.
struct CycleCase {
    const char* name;  // the boost's name in the dump and on its buttons
    BoostData data;
    // What the battle reads of this boost, on the fight above.
    std::function<float(const Fight&)> effect;
    // Equal values mean that the boost leaves its figure alone, as for a neutral or an unknown
    // one.
    float effect_on, effect_off;
    // Separate from shows_icon: a known boost at its neutral value still posts, yet gets no icon.
    bool posts;  // RefreshBoost as it starts and ends
    bool shows_icon;
};

class BoostCycleTest : public BoostTest, public ::testing::WithParamInterface<CycleCase> {};

// Bought at once for free, the boost acts for its 30 s, rests for 60 s, then can be bought
// again; the dialog is never opened.
TEST_P(BoostCycleTest, AWholeCycleOnGameTimeWithTheDialogClosed) {
    const CycleCase& c = GetParam();
    Build({c.data});
    const Fight fight = Fight::Make(world_);
    BoostProperty& row = Row();
    // The ids expected after the start: one entry, or none for a boost that posts nothing. Its
    // doubled size, 2 or 0, is the count expected once the boost has ended.
    const std::vector<int32_t> posted_once =
        c.posts ? std::vector<int32_t>{c.data.id} : std::vector<int32_t>{};
    EXPECT_EQ(row.btn_buy->gameObject().name, std::string("InteractBuyBoost_") + c.name);
    EXPECT_EQ(row.btn_free->gameObject().name, std::string("InteractFreeBoost_") + c.name);
    // The reading before the purchase shows that no effect is left over from elsewhere; without it
    // a boost that was on from the beginning could pass the next check.
    EXPECT_FLOAT_EQ(c.effect(fight), c.effect_off);

    row.btn_buy->onClick.Invoke();
    EXPECT_EQ(State(c.name), "active");
    EXPECT_FLOAT_EQ(TimeLeft(c.name), 30);
    EXPECT_FLOAT_EQ(c.effect(fight), c.effect_on);
    EXPECT_FALSE(row.btn_buy->interactable);
    EXPECT_FALSE(row.btn_free->interactable);
    EXPECT_EQ(trace_->ids, posted_once);
    EXPECT_EQ(DescribeBoostIcons(), c.shows_icon ? engine::json::Document::array({c.name})
                                                 : engine::json::Document::array());
    if (c.shows_icon) {
        // The icon is a child of the overlay's boost holder and carries the picture registered for
        // this boost's id.
        const UIPlay::BoostDisplay& icon = play_->boost_display.at(0);
        EXPECT_EQ(&icon.boost_transform->transform().parent()->gameObject(),
                  play_->transform_boost.get());
        const engine::Image* image = icon.boost_transform->GetComponent<engine::Image>();
        EXPECT_EQ(image->sprite, ArtLibrary::GetSprite(*AppManager::GetBoostIcon(c.data.id)));
    }

    Run(10);
    // A reward arriving now buys nothing: the running countdown goes on.
    row.OnBuyCompleted2();
    // 30 - 10 = 20; a restarted boost would read 30 here.
    EXPECT_FLOAT_EQ(TimeLeft(c.name), 20);
    // 29.9 s in total, just short of the end; the 0.2 s further down carry it to 30.1 s.
    Run(19.9f);
    EXPECT_EQ(State(c.name), "active");
    EXPECT_FLOAT_EQ(c.effect(fight), c.effect_on);

    Run(0.2f);
    EXPECT_EQ(State(c.name), "cooling");
    // A tenth of a second after the switch the full 60 is still expected, so this figure goes down
    // in steps coarser than a frame.
    EXPECT_FLOAT_EQ(TimeLeft(c.name), 60);
    EXPECT_FLOAT_EQ(c.effect(fight), c.effect_off);
    EXPECT_TRUE(play_->boost_display.empty());
    EXPECT_EQ(DescribeBoostIcons(), engine::json::Document::array());
    EXPECT_EQ(trace_->ids.size(), 2 * posted_once.size());
    EXPECT_FALSE(row.btn_buy->interactable);

    // The cool-down ends at 30 + 60 = 90 s. This stops at 89.6 s, and the next second passes the
    // limit at 90.6 s.
    Run(59.5f);
    EXPECT_EQ(State(c.name), "cooling");
    Run(1);
    EXPECT_EQ(State(c.name), "available");
    EXPECT_TRUE(row.btn_buy->interactable);
    EXPECT_TRUE(row.btn_free->interactable);
    EXPECT_FLOAT_EQ(c.effect(fight), c.effect_off);
    // Becoming available again posts nothing: the count is the same as at the end of the effect.
    EXPECT_EQ(trace_->ids.size(), 2 * posted_once.size());
}

// The numbers after the value are the seconds of effect, the seconds of rest, the currency and the
// price. The cycle test relies on 30 and 60.
BoostData Free(int32_t id, float value) {
    return {id, value, 30, 60, static_cast<int32_t>(Id::Free), 0};
}

// Damage and defence are multiplied: 10 x 2 = 20 and 5 x 3 = 15. The gold value is added to the
// earning stat: 1 + 1.5 = 2.5. That is why the neutral value is 0 for gold but 1 for the
// multipliers.
INSTANTIATE_TEST_SUITE_P(
    Boosts, BoostCycleTest,
    ::testing::Values(
        CycleCase{"IncreaseDamage", Free(1, 2),
                  [](const Fight& f) { return static_cast<float>(f.hero->GetDamage()); }, 20, 10,
                  true, true},
        CycleCase{"IncreaseDef", Free(2, 3),
                  [](const Fight& f) { return static_cast<float>(f.hero->GetDef()); }, 15, 5, true,
                  true},
        CycleCase{"IncreaseGold", Free(3, 1.5f),
                  [](const Fight& f) { return f.hero->GetValueEarnCoin(); }, 2.5f, 1, true, true},
        CycleCase{"IncreaseRateDropGold", Free(4, 2),
                  [](const Fight&) { return Contains::value_boost_rate_drop_gold; }, 2, 1, true,
                  true},
        // The enemy blocks everything, except while the boost acts.
        CycleCase{"NeverMiss", Free(5, 1), [](const Fight& f) { return f.Blow(); }, 10, 0, true,
                  true},
        // A boost at its neutral value counts as off: it never shows.
        CycleCase{"IncreaseGold", Free(3, 0),
                  [](const Fight& f) { return f.hero->GetValueEarnCoin(); }, 1, 1, true, false},
        // No boost of the game: the countdowns run, nothing else happens.
        CycleCase{"9", Free(9, 5),
                  [](const Fight& f) {
                      // Adds up the figures of the known boosts, so an unknown id that touched one
                      // would move the total. At rest it is 1 + 1 + 0 + 1 + 0, and the blocked
                      // blow adds 0, which makes 3.
                      return Contains::value_boost_dmg + Contains::value_boost_def +
                             Contains::value_boost_gold + Contains::value_boost_rate_drop_gold +
                             (Contains::is_never_miss ? 1.0f : 0.0f) + f.Blow();
                  },
                  3, 3, false, false}),
    [](const auto& info) {
        // GoogleTest needs unique names within a suite. IncreaseGold appears twice, and the suffix
        // tells the neutral one apart.
        return std::string(info.param.name) + (info.param.shows_icon ? "" : "_unseen");
    });

struct RefusalCase {
    const char* label;
    Id currency;
    // The price is in the case's currency; coins and gems are what the purse holds before the
    // press.
    int32_t price, coins, gems;
    bool free_button;
    const char* message;
};

class BoostRefusalTest : public BoostTest, public ::testing::WithParamInterface<RefusalCase> {};

// The boost doubles the defence, so a multiplier still at 1 proves that it did not start. The
// purse is compared as well, since a refusal must not take part of the price.
TEST_P(BoostRefusalTest, AnUnpaidBoostShowsWhyAndStartsNothing) {
    const RefusalCase& c = GetParam();
    Build({{2, 2, 30, 60, static_cast<int32_t>(c.currency), c.price}});
    UserData::Instance.Coin = c.coins;
    UserData::Instance.Diamond = c.gems;
    BoostProperty& row = Row();
    (c.free_button ? row.btn_free : row.btn_buy)->onClick.Invoke();
    Run(0.1f);
    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(State("IncreaseDef"), "available");
    EXPECT_FLOAT_EQ(Contains::value_boost_def, 1);
    EXPECT_TRUE(trace_->ids.empty());
    EXPECT_TRUE(row.btn_buy->interactable);
    EXPECT_EQ(UserData::Instance.Coin, c.coins);
    EXPECT_EQ(UserData::Instance.Diamond, c.gems);
}

// Two cases are one unit short while the other currency is plentiful, so coins can't stand in for
// gems or the reverse. In the last case 100 coins would cover the price of 30, but the free button
// asks for an advertisement and leaves the coins alone.
INSTANTIATE_TEST_SUITE_P(
    Payments, BoostRefusalTest,
    ::testing::Values(RefusalCase{"coins_short", Id::Coins, 30, 29, 50, false, "Not enough coin!"},
                      RefusalCase{"gems_short", Id::Gems, 2, 500, 1, false, "Not enough coin!"},
                      RefusalCase{"ad_price", Id::Ads, 0, 0, 0, false,
                                  "Ad is not ready at the moment! Please try again later!"},
                      RefusalCase{"free_button", Id::Coins, 30, 100, 0, true,
                                  "Ad is not ready at the moment! Please try again later!"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(BoostTest, APaidBoostTakesItsPriceOnce) {
    // Two of the five gems go at the first press, leaving 3. A second payment during the effect
    // would leave 1.
    Build({{5, 1, 30, 60, static_cast<int32_t>(Id::Gems), 2}});
    UserData::Instance.Diamond = 5;
    Row().btn_buy->onClick.Invoke();
    EXPECT_EQ(UserData::Instance.Diamond, 3);
    EXPECT_TRUE(Contains::is_never_miss);
    Row().btn_buy->onClick.Invoke();  // greyed: a script's tap on it would do nothing either
    // Calls the row's handler directly, so the refusal has to come from the row's own state and
    // not from the greyed button.
    Row().InteractBuy();
    EXPECT_EQ(UserData::Instance.Diamond, 3);
}

TEST_F(BoostTest, TheTimeTextsAreWrittenOnlyWhileTheDialogShows) {
    Build({Free(1, 2)});
    BoostProperty& row = Row();
    // Bought with the dialog closed: the label is set by the purchase itself, while the time stays
    // empty.
    row.InteractBuy();
    EXPECT_EQ(row.txt_label_time->text, "Time Remaining:");
    EXPECT_EQ(row.txt_time->text, "");

    Run(5);
    DialogExtension::EnableDialog(DialogEnum::DialogId::Boost);
    EXPECT_EQ(row.txt_time->text, "") << "it catches up at the next tick";
    // Six seconds have passed by now, five of them with the dialog closed, so the text shows 30 -
    // 6 = 24.
    Run(1);
    EXPECT_EQ(row.txt_time->text, "00:00:24");

    // Reaches 30 s with the dialog open, so the row writes the new label and the whole 60 s of
    // rest.
    Run(24);
    EXPECT_EQ(row.txt_label_time->text, "Available In:");
    EXPECT_EQ(row.txt_time->text, "00:01:00");

    DialogExtension::DisableDialog(DialogEnum::DialogId::Boost);
    Run(10);
    // The text stays at the last value written while the dialog was open, although the countdown
    // itself has gone on to 60 - 10 = 50.
    EXPECT_EQ(row.txt_time->text, "00:01:00");
    EXPECT_FLOAT_EQ(TimeLeft("IncreaseDamage"), 50);
}

TEST_F(BoostTest, BothButtonsStayInsideTheRowFrame) {
    Build({Free(1, 2), Free(3, 1)});
    // The helper returns the names of the buttons that stick out, so a failure tells which ones;
    // an empty list means that they fit.
    for (const auto& row : Dialog()._boost)
        EXPECT_EQ(ButtonsOutsideTheFrame(row->gameObject()), std::vector<std::string>{});
}

// A cool-down that ends while the dialog is closed leaves no stale countdown behind: the row
// reads as ready when it is opened again.
TEST_F(BoostTest, ACoolDownEndedWhileClosedLeavesNoCountdownText) {
    Build({Free(1, 2)});
    BoostProperty& row = Row();
    DialogExtension::EnableDialog(DialogEnum::DialogId::Boost);
    row.InteractBuy();
    // One second into the cool-down with the dialog open, so there is a written text that could go
    // stale. The assertion below makes sure of that.
    Run(31);
    ASSERT_EQ(row.txt_label_time->text, "Available In:");
    DialogExtension::DisableDialog(DialogEnum::DialogId::Boost);
    // 91 s after the purchase, past the end at 90 s, with the dialog closed over the moment of the
    // change.
    Run(60);
    ASSERT_EQ(State("IncreaseDamage"), "available");
    DialogExtension::EnableDialog(DialogEnum::DialogId::Boost);
    Run(2);
    EXPECT_EQ(row.txt_label_time->text, "");
    EXPECT_EQ(row.txt_time->text, "");
}

// The battle's rebuild after a death must not freeze a running boost on for good.
TEST_F(BoostTest, ABoostRunningWhenTheHeroDiesStillEndsAndCoolsDown) {
    Build({Free(1, 2)});
    Row().InteractBuy();
    Run(10);
    // The battle is rebuilt 10 s into the effect, so 20 s of it have still to run afterwards.
    GameManager::Instance->RefreshGame(false);
    // 31 s in total: the effect ended at 30 s and the damage multiplier must be back at 1. The 60
    // s further down pass the end of the rest at 90 s.
    Run(21);
    EXPECT_FLOAT_EQ(Contains::value_boost_dmg, 1);
    EXPECT_EQ(State("IncreaseDamage"), "cooling");
    Run(60);
    EXPECT_EQ(State("IncreaseDamage"), "available");
}

TEST_F(BoostTest, TheRowsFollowTheDataOrderAndReadTheirTexts) {
    // The ids are out of order on purpose: rows sorted by id would put boost 1 first and fail. The
    // three currencies also cover a price in numbers and the "Watch" text that stands in for an
    // advertisement.
    Build({{5, 1, 45, 120, static_cast<int32_t>(Id::Gems), 2},
           {1, 2, 60, 120, static_cast<int32_t>(Id::Ads), 0},
           {2, 2, 60, 120, static_cast<int32_t>(Id::Coins), 30}});
    ASSERT_EQ(Dialog()._boost.size(), 3u);
    EXPECT_EQ(Row(0).labelName->text, "Never Miss");
    EXPECT_EQ(Row(0).txt_description_boost->text,
              "The Attack Never Miss In <color=#FFF800>45s</color>");
    EXPECT_EQ(Row(0).txt_price->text, "2");
    EXPECT_EQ(Row(0).icon_currency->sprite, ArtLibrary::GetSprite("icon_gem"));
    EXPECT_EQ(Row(1).txt_price->text, "Watch");
    EXPECT_EQ(Row(2).labelName->text, "Guardian");
    EXPECT_EQ(Row(2).txt_description_boost->text,
              "Get <color=#FFF800>x2</color> Defense In <color=#FFF800>60s</color>");
    EXPECT_EQ(Row(2).txt_price->text, "30");
    EXPECT_EQ(Row(2).icon_boost->sprite, ArtLibrary::GetSprite("boost_defense"));
    const engine::json::Document dump = DescribeBoosts();
    EXPECT_EQ(dump.size(), 3u);
    // In alphabetical order "IncreaseDamage" would come first, so this also checks that the dump
    // keeps the order of the rows.
    EXPECT_EQ(dump.begin().key(), "NeverMiss");
    EXPECT_EQ(dump["IncreaseDef"]["currency"], "Coins");
    EXPECT_EQ(dump["IncreaseDef"]["price"], 30);
}

}  // namespace

namespace {

// One icon per acting boost, in the order they started; a repeated event changes nothing.
TEST_F(BoostTest, TheMainScreenShowsOneIconPerActingBoost) {
    // No boost data is needed: the icons follow the values in Contains, which this test sets by
    // hand, and the event that names the boost to look at again.
    Build({});
    // The event carries an id and no on or off; the receiver finds out from Contains whether that
    // boost acts. The value therefore has to be changed before the post.
    const auto post = [](int32_t id) {
        ActionExtension::PostActionEvent(ActionEvents::RefreshBoost{id});
    };
    const auto icons = [] { return DescribeBoostIcons().dump(); };
    post(2);
    EXPECT_EQ(icons(), "[]") << "an idle boost shows nothing";
    Contains::is_never_miss = true;
    post(5);
    post(5);
    Contains::value_boost_def = 2;
    post(2);
    EXPECT_EQ(icons(), R"(["NeverMiss","IncreaseDef"])");
    // Taken before the boost ends, because its entry then leaves the list. The object itself lives
    // on in the pool and can still be asked whether it is active.
    engine::GameObject* never_miss = play_->boost_display.front().boost_transform.get();
    Contains::is_never_miss = false;
    post(5);
    EXPECT_EQ(icons(), R"(["IncreaseDef"])");
    EXPECT_FALSE(never_miss->activeSelf()) << "back in its pool";
    // An id that is no boost of the game neither adds an icon nor disturbs the one shown.
    post(9);
    EXPECT_EQ(icons(), R"(["IncreaseDef"])");
}

}  // namespace
