// The main screen's counters, play overlay, transitions and safe area.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/events/action_events.h"
#include "game/core/save/user_data.h"
#include "game/core/state/contains.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/kit/ui_build.h"
#include "game/ui/main_screen/ui_game.h"
#include "game/ui/main_screen/ui_helper.h"
#include "game/ui/main_screen/ui_play.h"
#include "game/ui/main_screen/ui_top.h"
#include "tests/game/game_state_fixture.h"
#include "tests/scratch_folder.h"

namespace {

// Builds the main screen's components bare, with only the texts, images and rects they need, and
// steps the world frame by frame to read what they show. The counters are driven by events through
// a dispatcher, while the overlay, the transitions and the bars are driven by direct calls or by
// changes of the screen. Most components are put together inside a BuildScope, which lets their
// fields be filled before they start. Screen size and safe area are static, so the cases that set
// them reset them at the end.
constexpr float kFrame = 1.0f / 60;

class UITest : public GameStateTest {
  protected:
    void SetUp() override {
        // Posted events reach the counters through this dispatcher, so it has to exist before any
        // case posts one.
        engine::CreateGameObject("Events").AddComponent<ActionEventDispatcher>();
    }

    UITop& MakeTop(int32_t coins) {
        // The saved count is set first, because the counter shows it as soon as it starts.
        UserData::Instance.Coin = coins;
        // The counter starts when the scope closes on return, by which time both texts are set.
        engine::World::BuildScope scope(world);
        engine::GameObject& object = engine::CreateGameObject("Top");
        auto& top = object.AddComponent<UITop>();
        top.text_value_coins =
            &engine::CreateGameObject("coins", &object.transform()).AddComponent<engine::Text>();
        top.text_value_diamond =
            &engine::CreateGameObject("gems", &object.transform()).AddComponent<engine::Text>();
        return top;
    }

    // Entry i is the text after frame i + 1, so a whole count can be compared with a list.
    std::vector<std::string> Frames(const UITop& top, int count) {
        std::vector<std::string> shown;
        for (int i = 0; i < count; ++i) {
            world.Tick(kFrame);
            shown.push_back(top.text_value_coins->text);
        }
        return shown;
    }

    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) world.Tick(kFrame);
    }

    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
};

// The expected texts of one count: the even steps, then one more frame that sets the target
// exactly. Steps(0, 1, 7, 7) is 1 to 7 and a second 7, eight frames in all.
std::vector<std::string> Steps(int from, int step, int count, int target) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) out.push_back(std::to_string(from + step * i));
    out.push_back(std::to_string(target));
    return out;
}

TEST_F(UITest, ACountUpTakesAtMostTwentyStepsThenShowsTheTarget) {
    struct Case {
        int shown, share, saved;
        std::vector<std::string> frames;
    };
    // A share below 20 goes up one coin a frame. 1,010 takes 20 steps of 1010 / 20 = 50 up to
    // 1,100, and the last frame adds the remaining 10. With 5,000 posted but only 300 saved, the
    // distance is 300 - 100 = 200, so the steps are 10.
    const std::vector<Case> cases = {
        {0, 7, 7, Steps(0, 1, 7, 7)},
        {100, 1010, 1110, Steps(100, 50, 20, 1110)},
        {100, 5000, 300, Steps(100, 10, 20, 300)},  // never above the saved count
    };
    for (const Case& c : cases) {
        UITop& top = MakeTop(c.shown);
        EXPECT_EQ(top.text_value_coins->text, std::to_string(c.shown));
        // The save already holds the new coins when the share is posted; the counter still shows
        // the old value and counts towards the saved one.
        UserData::Instance.Coin = c.saved;
        ActionExtension::PostActionEvent(ActionEvents::AddCoinUI{int32_t{c.share}});
        EXPECT_TRUE(top.is_coin_animation_running);
        EXPECT_EQ(Frames(top, static_cast<int>(c.frames.size())), c.frames) << c.share;
        // The count has to stop in the very frame that shows the target, not one later.
        EXPECT_FALSE(top.is_coin_animation_running);
        // Removed before the next counter is made, or the old one would answer the next share as
        // well.
        engine::Destroy(&top.gameObject());
        world.Tick(kFrame);
    }
}

TEST_F(UITest, AShareDuringACountUpReplansFromTheValueShownNow) {
    UITop& top = MakeTop(0);
    UserData::Instance.Coin = 40;
    ActionExtension::PostActionEvent(ActionEvents::AddCoinUI{20});
    Frames(top, 2);
    // 20 coins make 20 steps of 1, so two frames have brought the shown value to 2.
    EXPECT_EQ(top.temp_coin, 2);
    ActionExtension::PostActionEvent(ActionEvents::AddCoinUI{20});
    // The second share extends the first target, 20 + 20, and does not start again from the 2 on
    // show, which would give 22.
    EXPECT_EQ(top.temp_target_coin, 40);
    EXPECT_EQ(top.times_offset_coin, 20);
    EXPECT_EQ(top.offset_value_coin, 1);  // 38 / 20
    const auto shown = Frames(top, 21);
    // 20 steps of 1 from 2 end at 22, and the frame after them covers the 18 that the whole
    // division left over.
    EXPECT_EQ(shown[19], "22");
    EXPECT_EQ(shown[20], "40");
}

TEST_F(UITest, ARefreshDuringACountUpShowsTheSavedValueAndTheRoutineAgrees) {
    UITop& top = MakeTop(0);
    UserData::Instance.Coin = 500;
    ActionExtension::PostActionEvent(ActionEvents::AddCoinUI{500});
    // Three steps of 500 / 20 = 25 have brought the counter to 75, so the refresh arrives well
    // before the end.
    Frames(top, 3);
    UserData::Instance.Coin = 700;
    ActionExtension::PostActionEvent(ActionEvents::RefreshCoin{});
    EXPECT_EQ(top.text_value_coins->text, "700");
    // The routine must neither write its next step over the refreshed value nor go on to its old
    // target of 500.
    EXPECT_EQ(Frames(top, 3), (std::vector<std::string>{"700", "700", "700"}));
    EXPECT_FALSE(top.is_coin_animation_running);
}

TEST_F(UITest, TheGemCounterCountsTheSameWay) {
    UITop& top = MakeTop(0);
    UserData::Instance.Diamond = 3;
    ActionExtension::PostActionEvent(ActionEvents::AddDiamondUI{3});
    // Three steps of one gem and the closing frame.
    for (int i = 0; i < 4; ++i) world.Tick(kFrame);
    EXPECT_EQ(top.text_value_diamond->text, "3");
    // The saved gems are still 3; the share alone would lead to 3 - 10 = -7, which is held at 0.
    ActionExtension::PostActionEvent(ActionEvents::AddDiamondUI{-10});
    // 21 frames are the longest a count can take: 20 steps and the closing one.
    for (int i = 0; i < 21; ++i) world.Tick(kFrame);
    EXPECT_EQ(top.text_value_diamond->text, "0") << "never below 0";
}

// Plain pointers to objects that belong to the world, so they are valid only as long as it is.
struct PlayFixture {
    UIPlay* play;
    engine::GameObject* notice;
};

PlayFixture MakePlay(engine::World& world) {
    // The label, the bar and the notice are all set before the overlay starts at the end of the
    // scope.
    engine::World::BuildScope scope(world);
    engine::GameObject& object = engine::CreateGameObject("Play");
    auto& play = object.AddComponent<UIPlay>();
    play.txt_lvl_process =
        &engine::CreateGameObject("lvl", &object.transform()).AddComponent<engine::Text>();
    play.img_lvl_process_bar =
        &engine::CreateGameObject("bar", &object.transform()).AddComponent<engine::Image>();
    engine::GameObject& notice = engine::CreateGameObject("boss", &object.transform());
    play.tf_boss_notice = &notice;
    return {&play, &notice};
}

TEST_F(UITest, TheLevelLabelAndTheKillBar) {
    UIPlay& play = *MakePlay(world).play;
    play.UpdateLevel(12);
    EXPECT_EQ(play.txt_lvl_process->text, "Lv.<color=#FFFDAE>12</color>");
    play.UpdateProcess(3, 10, false);
    // Not animated, so 3 / 10 shows without a frame.
    EXPECT_FLOAT_EQ(play.img_lvl_process_bar->fillAmount, 0.3f);
    play.UpdateProcess(5, 10, true);
    play.UpdateProcess(8, 10, true);  // the first animation jumps to its end
    // No frame has run since the two calls, so the 0.5 can only come from the second call
    // finishing the first animation. Left where it was, the bar would still read 0.3.
    EXPECT_FLOAT_EQ(play.img_lvl_process_bar->fillAmount, 0.5f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(play.img_lvl_process_bar->fillAmount, 0.8f);
}

TEST_F(UITest, TheBossNoticeCallsTheBossOnce) {
    auto [play, notice] = MakePlay(world);
    // The boss is not enabled at first; it becomes so when the notice is taken away, either by
    // hiding it or by pressing it.
    EXPECT_FALSE(play->IsBossEnabled());
    play->DisableNoticeBoss();
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_TRUE(play->IsBossEnabled());
    play->EnableNoticeBoss();
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_FALSE(play->IsBossEnabled());
    play->InteractReleaseBoss();
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_TRUE(play->IsBossEnabled());
    // A second press finds the notice already gone and changes nothing.
    play->InteractReleaseBoss();
    EXPECT_TRUE(play->IsBossEnabled());
}

// The setting is stored in the preferences: in a folder of the test's own, so no other test
// reads it.
class AutoBossCallTest : public GameStateTest {
  protected:
    // Declared before the world, which stores its preferences there, and so removed after it.
    ScratchFolder folder_{"auto-boss"};
    engine::World world{
        engine::WorldOptions{.seed = 1, .data_dir = folder_.path(), .echo_log = false}};
};

TEST_F(AutoBossCallTest, WithTheAutomaticCallTheNoticeCallsTheBossWithoutAPress) {
    // This fixture does not share the other one's SetUp and needs a dispatcher of its own.
    engine::CreateGameObject("Events").AddComponent<ActionEventDispatcher>();
    auto [play, notice] = MakePlay(world);
    play->EnableNoticeBoss();
    world.Tick(kFrame);
    EXPECT_TRUE(notice->activeSelf()) << "off by default: the boss waits for the press";
    // Changed while the notice is already showing: the setting has to be read as the frames go by,
    // not only when the notice appears.
    Contains::SetIsAutoBossOn(true);
    world.Tick(kFrame);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_TRUE(play->IsBossEnabled());
    play->EnableNoticeBoss();  // the next level's quota
    world.Tick(kFrame);
    EXPECT_FALSE(notice->activeSelf());
}

TEST_F(UITest, ABlackScreenStaysUntilTheNextTransitionClearsIt) {
    auto& game = engine::CreateGameObject("Game").AddComponent<UIGame>();
    game.image_transition = &engine::CreateGameObject("fade").AddComponent<engine::Image>();
    // Starts clear, so the full alpha checked below is the work of the fade.
    game.image_transition->color.a = 0;
    int black = 0, started = 0;
    game.DoBlackScreen([&] { ++black; });
    Run(0.4f);
    EXPECT_EQ(black, 1);
    EXPECT_FLOAT_EQ(game.image_transition->color.a, 1);
    // Starts from the black left by the call before. The callback runs once, and the image is
    // clear again when the transition ends.
    game.DoTransition([&] { ++started; });
    Run(0.8f);
    EXPECT_EQ(started, 1);
    EXPECT_FLOAT_EQ(game.image_transition->color.a, 0);
    // No tab means no bag to point at, and the answer is the zero vector.
    EXPECT_EQ(game.GetBagEquipmentPosition(TabInventoryId::None), engine::Vector3::zero());
}

// The screen and its fade live on two canvases: the screen may go while its fade still runs.
TEST_F(UITest, ATransitionWhoseScreenIsDestroyedMidFadeEndsQuietly) {
    engine::GameObject& canvas = engine::CreateGameObject("Canvas");
    auto& game = canvas.AddComponent<UIGame>();
    // A Ref and not a plain reference, so the last check can ask whether the image is still alive.
    engine::Ref<engine::Image> fade =
        &engine::CreateGameObject("Transition").AddComponent<engine::Image>();
    fade->color.a = 0;
    game.image_transition = fade;
    int started = 0;
    game.DoTransition([&] { ++started; });
    Run(0.1f);
    // Destroys the screen 0.1 s into the fade, before the callback is due; the image is on another
    // object and stays.
    engine::Destroy(&canvas);
    // Longer than the whole transition, so a callback that was still pending would have run by
    // now.
    Run(1.0f);
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(fade);
}

TEST_F(UITest, TheSafeZoneTakesTheSafeAreaAsAnchors) {
    engine::Screen::SetSize(1000, 2000);
    // The area spans 100 to 900 of 1,000 across and 200 to 1,700 of 2,000 up, which gives anchors
    // of 0.1 and 0.9, and 0.1 and 0.85.
    engine::Screen::SetSafeArea({100, 200, 800, 1500});
    UIHelper* fitted = nullptr;
    {
        engine::World::BuildScope scope(world);
        engine::GameObject& object = engine::CreateGameObject("Safe");
        fitted = &object.AddComponent<UIHelper>();
        // Set inside the scope, so the zone is fitted when the scope closes and the anchors can be
        // read without a frame.
        fitted->transform_for_zone_safe = &object.AddComponent<engine::RectTransform>();
    }
    UIHelper& helper = *fitted;
    EXPECT_FLOAT_EQ(helper.transform_for_zone_safe->anchorMin.x, 0.1f);
    EXPECT_FLOAT_EQ(helper.transform_for_zone_safe->anchorMin.y, 0.1f);
    EXPECT_FLOAT_EQ(helper.transform_for_zone_safe->anchorMax.x, 0.9f);
    EXPECT_FLOAT_EQ(helper.transform_for_zone_safe->anchorMax.y, 0.85f);
    engine::Screen::Reset();
}

// A browser may give its insets after the start, and a phone turns: the zone follows.
TEST_F(UITest, TheSafeZoneFollowsASafeAreaSetAfterTheStart) {
    engine::Screen::SetSize(1000, 2000);
    UIHelper* fitted = nullptr;
    {
        engine::World::BuildScope scope(world);
        engine::GameObject& object = engine::CreateGameObject("Safe");
        fitted = &object.AddComponent<UIHelper>();
        fitted->transform_for_zone_safe = &object.AddComponent<engine::RectTransform>();
    }
    engine::RectTransform& zone = *fitted->transform_for_zone_safe;
    // With no safe area given, the zone fills the screen.
    EXPECT_FLOAT_EQ(zone.anchorMax.y, 1.0f);
    // From 100 to 1,800 of 2,000: anchors of 0.05 and 0.9 after the next frame.
    engine::Screen::SetSafeArea({0, 100, 1000, 1700});
    world.Tick(kFrame);
    EXPECT_FLOAT_EQ(zone.anchorMin.y, 0.05f);
    EXPECT_FLOAT_EQ(zone.anchorMax.y, 0.9f);
    engine::Screen::SetSize(500, 1000);  // a new size resets the safe area to all of it
    world.Tick(kFrame);
    EXPECT_FLOAT_EQ(zone.anchorMin.y, 0.0f);
    EXPECT_FLOAT_EQ(zone.anchorMax.y, 1.0f);
    engine::Screen::Reset();
}

// The bars are screen-sized layers whose buttons line their edges: a notch moves the top bar
// down by all of its height, a home indicator the bottom bar up, and no inset moves nothing.
TEST_F(UITest, TheBarsHangFromTheSafeAreasEdges) {
    engine::Screen::SetSize(1000, 2000);
    UIHelper* fitted = nullptr;
    engine::RectTransform* top = nullptr;
    engine::RectTransform* bottom = nullptr;
    {
        engine::World::BuildScope scope(world);
        engine::GameObject& canvas = UIBuild::MakeCanvas("Canvas", nullptr, 0);
        engine::GameObject& safe =
            UIBuild::MakeRect("SafeZone", canvas.transform(), {0, 0}, {9, 16});
        top = UIBuild::MakeRect("Top", safe.transform(), {0, 0}, {9, 16})
                  .GetComponent<engine::RectTransform>();
        bottom = UIBuild::MakeRect("Bottom", safe.transform(), {0, 0}, {9, 16})
                     .GetComponent<engine::RectTransform>();
        fitted = &canvas.AddComponent<UIHelper>();
        fitted->transform_for_zone_safe = safe.GetComponent<engine::RectTransform>();
        // The bars are the zone's children and as large as the screen, so they are handed over
        // separately to be moved by the insets.
        fitted->top_bar = top;
        fitted->bottom_bar = bottom;
    }
    // Reads the top bar's upper edge and the bottom bar's lower edge anew on each call, so the
    // same helper serves before and after a change.
    const auto edges = [&] { return std::pair{top->WorldRect().yMax(), bottom->WorldRect().y}; };
    world.Tick(kFrame);
    // The edges without insets, against which both shifts are measured.
    const auto [full_top, full_bottom] = edges();
    engine::Screen::SetSafeArea({0, 100, 1000, 1700});  // 200 px of notch, 100 of indicator
    world.Tick(kFrame);
    const auto [top_edge, bottom_edge] = edges();
    const float unit = (full_top - full_bottom) / 2000;  // world units per screen pixel
    EXPECT_NEAR(top_edge, full_top - 200 * unit, 1e-4f);
    EXPECT_NEAR(bottom_edge, full_bottom + 100 * unit, 1e-4f);
    // Back to the full screen: the bars must return to where they began, so shifts do not add up
    // from one safe area to the next.
    engine::Screen::SetSafeArea({0, 0, 1000, 2000});
    world.Tick(kFrame);
    EXPECT_NEAR(edges().first, full_top, 1e-4f);
    EXPECT_NEAR(edges().second, full_bottom, 1e-4f);
    engine::Screen::Reset();
}

}  // namespace
