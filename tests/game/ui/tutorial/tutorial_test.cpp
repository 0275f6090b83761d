// The tutorial on game time: when a tap counts, what a second start or message does, dialogs
// delaying a step, pointers whose target is missing, and the idle hints.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/core/data/game_config.h"
#include "game/core/save/user_data.h"
#include "game/core/state/contains.h"
#include "game/core/texts/app_languages.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/items/crafting/ui_bottom.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_touch.h"
#include "game/kit/dialogs/dialog.h"
#include "game/scenes/main_screen_layout.h"
#include "game/ui/main_screen/ui_game.h"
#include "game/ui/main_screen/ui_play.h"
#include "game/ui/tutorial/tutorial.h"
#include "game/ui/tutorial/tutorial_layout.h"
#include "tests/game/game_state_fixture.h"

namespace {

using Id = TutorialEnums::TutorialId;

// How long a sequence takes to show its first text: the settle, then the mask's fade.
constexpr float kFirstTextShows = Tutorial::kSettleSeconds + Tutorial::kMaskFadeInSeconds + 0.05f;

class TutorialTest : public GameStateTest {
  protected:
    void SetUp() override {
        engine::Screen::SetSize(540, 960);
        {
            engine::World::BuildScope scope(world);
            engine::CreateGameObject("Camera").AddComponent<engine::Camera>().orthographicSize = 8;
            engine::CreateGameObject("Events").AddComponent<ActionEventDispatcher>();
            BuildMainScreen();
            tutorial = &BuildTutorial();
            tutorial->IsAutoTutorials = false;  // the idle tests turn them on themselves
        }
        world.Tick(dt);  // every part has started
    }

    void Run(float seconds) {
        for (float t = 0; t < seconds; t += dt) world.Tick(dt);
    }
    std::string Shown() const {
        return tutorial->IsMessageShown() ? tutorial->_TextMessageDisplay->text : "";
    }
    void Tap() { TutorialManagerExtension::PostTapAnyWhere(); }
    UIBottom& Craft() { return *UIGame::Instance->ui_bottom; }
    void UseTab(TabInventoryId id) { Inventory::Instance->tab_inventory_id = id; }

    float dt = 1.0f / 60;
    engine::World world{engine::WorldOptions{.seed = 3, .data_dir = {}, .echo_log = false}};
    Tutorial* tutorial = nullptr;
};

TEST_F(TutorialTest, ATapInTheFirstHalfSecondDoesNotCountTheNextDoes) {
    tutorial->ExecuteMessage({"one", "two"});
    Run(kFirstTextShows);
    ASSERT_EQ(Shown(), "one");
    EXPECT_FALSE(tutorial->_TapToContinue->activeSelf());
    Tap();
    Run(Tutorial::kTapIgnoredSeconds);
    EXPECT_EQ(Shown(), "one");
    EXPECT_TRUE(tutorial->_TapToContinue->activeSelf());
    Tap();
    Run(0.2f);
    EXPECT_EQ(Shown(), "two");
    Run(Tutorial::kTapIgnoredSeconds);
    Tap();
    Run(0.4f);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(TutorialManagerExtension::IsShowingMessage());
}

// Each sequence shows its bubble at full size, the second as the first.
TEST_F(TutorialTest, ASecondSequenceShowsAtFullSize) {
    for (const char* text : {"first", "second"}) {
        tutorial->ExecuteMessage({text});
        Run(kFirstTextShows + 0.2f);
        ASSERT_EQ(Shown(), text);
        EXPECT_FLOAT_EQ(tutorial->_TransformCanvasMessage->transform().localScale.x, 1);
        EXPECT_NEAR(tutorial->_TransformMessagePanel->transform().localScale.x, 1, 1e-4);
        Run(Tutorial::kTapIgnoredSeconds);
        Tap();
        Run(0.5f);
        EXPECT_FALSE(TutorialManagerExtension::IsShowingMessage());
    }
}

TEST_F(TutorialTest, AMessageDuringASequenceDoesNothing) {
    tutorial->ExecuteMessage({"one"});
    Run(0.1f);
    tutorial->ExecuteMessage({"other"});
    Run(kFirstTextShows + Tutorial::kTapIgnoredSeconds);
    EXPECT_EQ(Shown(), "one");
    Tap();
    Run(1.5f);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(tutorial->_IsShowingMessage);
}

// A second routine would find the bubble taken, skip its texts and point at the craft box.
TEST_F(TutorialTest, StartingThePlayGameTutorialAgainWhileItRunsDoesNothing) {
    UseTab(TabInventoryId::Weapons);
    Craft().number_item_craft = 1;
    TutorialManagerExtension::ExecuteTutorial(Id::HowToPlayGame);
    Run(0.2f);
    TutorialManagerExtension::ExecuteTutorial(Id::HowToPlayGame);
    Run(3);
    EXPECT_EQ(Shown(), AppLanguages::Text_tut_des_welcome);
    EXPECT_FALSE(tutorial->IsHandShown());
    EXPECT_EQ(tutorial->_TutorialId, Id::HowToPlayGame);
}

// A press over the inventory reaches the tutorial as a tap; while a bubble shows, the bubble
// takes it and the inventory begins nothing.
TEST_F(TutorialTest, APressOverTheInventoryIsATapAndTheBubbleTakesIt) {
    const InventoryTouch& touch = *InventoryTouch::Instance;
    const auto pointer = [&](bool down) {
        const engine::Vector3 free_place{0, -3, 0};
        engine::Input::InjectPointer(down,
                                     engine::Camera::main()->WorldToScreenPoint(free_place).xy());
        world.Tick(dt);
    };
    pointer(true);
    EXPECT_TRUE(touch.is_touch_begin);
    EXPECT_TRUE(tutorial->IsTapAnyWhere);
    pointer(false);

    tutorial->ExecuteMessage({"one"});
    Run(kFirstTextShows + Tutorial::kTapIgnoredSeconds);
    ASSERT_EQ(Shown(), "one");
    pointer(true);
    EXPECT_FALSE(touch.is_touch_begin);
    pointer(false);
    Run(0.5f);
    EXPECT_EQ(Shown(), "");
}

TEST_F(TutorialTest, ADialogOpenBeforeAStepDelaysIt) {
    Dialog::IsEnabled = true;
    TutorialManagerExtension::ExecuteTutorial(Id::HowToCallBoss);
    Run(3);
    EXPECT_EQ(Shown(), "");
    Dialog::IsEnabled = false;
    Run(2 * Tutorial::kSettleSeconds + Tutorial::kMaskFadeInSeconds + 0.1f);
    EXPECT_EQ(Shown(), AppLanguages::Text_tut_call_boss);
}

// Taps through the three welcome texts; on a full tab the craft-box step ends at once and the
// second box's text follows without the hand.
TEST_F(TutorialTest, TheCraftBoxStepEndsAtOnceOnAFullTab) {
    UseTab(TabInventoryId::Weapons);
    Contains::Inventory_weapon_quantity = Inventory::GetCapacity(TabInventoryId::Weapons);
    Craft().number_item_craft = 1;
    TutorialManagerExtension::ExecuteTutorial(Id::HowToPlayGame);
    Run(kFirstTextShows);
    for (int text = 0; text < 3; ++text) {
        Run(Tutorial::kTapIgnoredSeconds + 0.05f);
        Tap();
        Run(0.15f);
    }
    bool hand = false;
    for (float t = 0; t < 2 && Shown() != AppLanguages::Text_tut_des_touch_box_second; t += dt) {
        world.Tick(dt);
        hand = hand || tutorial->IsHandShown();
    }
    EXPECT_EQ(Shown(), AppLanguages::Text_tut_des_touch_box_second);
    EXPECT_FALSE(hand);
}

TEST_F(TutorialTest, TheBossTutorialCompletesWithoutTheHandWhenTheBossWasCalled) {
    UIPlay& play = *UIGame::Instance->ui_play;
    play.EnableNoticeBoss();
    TutorialManagerExtension::ExecuteTutorial(Id::HowToCallBoss);
    Run(Tutorial::kSettleSeconds + kFirstTextShows + Tutorial::kTapIgnoredSeconds);
    ASSERT_EQ(Shown(), AppLanguages::Text_tut_call_boss);
    play.DisableNoticeBoss();  // the boss is on his way
    Tap();
    Run(1);
    EXPECT_FALSE(tutorial->IsHandShown());
    EXPECT_EQ(tutorial->_TutorialId, Id::None);
    EXPECT_TRUE(UserData::Instance.IsTutorialCompleted(static_cast<int32_t>(Id::HowToCallBoss)));
}

TEST_F(TutorialTest, TheBossTutorialPointsAtTheNoticeUntilATap) {
    UIPlay& play = *UIGame::Instance->ui_play;
    play.EnableNoticeBoss();
    TutorialManagerExtension::ExecuteTutorial(Id::HowToCallBoss);
    Run(Tutorial::kSettleSeconds + kFirstTextShows + Tutorial::kTapIgnoredSeconds);
    Tap();
    Run(1);
    ASSERT_TRUE(tutorial->IsHandShown());
    EXPECT_EQ(tutorial->_TransformHand->transform().position(), play.GetPositionIconBoss());
    EXPECT_FALSE(UserData::Instance.IsTutorialCompleted(static_cast<int32_t>(Id::HowToCallBoss)));
    Tap();
    Run(0.1f);
    EXPECT_FALSE(tutorial->IsHandShown());
    EXPECT_TRUE(UserData::Instance.IsTutorialCompleted(static_cast<int32_t>(Id::HowToCallBoss)));
}

class IdleHintTest : public TutorialTest {
  protected:
    void SetUp() override {
        TutorialTest::SetUp();
        dt = 0.05f;
        UseTab(TabInventoryId::Weapons);
        Craft().number_item_craft = 1;
        tutorial->_TimeForRecallBack = kIdle;
        tutorial->IsAutoTutorials = true;
        tutorial->InitSystem();
    }
    static constexpr float kIdle = 3;
};

TEST_F(IdleHintTest, SteadyTapsNeverShowAHintAndTSecondsWithoutOneDo) {
    for (int second = 0; second < 30; ++second) {
        Tap();
        Run(1);
        ASSERT_EQ(tutorial->_TutorialId, Id::None) << second;
    }
    Run(kIdle + 0.2f);
    EXPECT_NE(tutorial->_TutorialId, Id::None);
}

// The merge pointer finds no pair here and ends at once; the craft-box pointer shows the hand
// until a tap. Either way the hint's id says which was drawn.
TEST_F(IdleHintTest, AHintIsTheMergeOneTimeInFour) {
    int merges = 0, hints = 0;
    Id last = Id::None;
    while (hints < 240) {
        world.Tick(dt);
        const Id now = tutorial->_TutorialId;
        if (now != last && now != Id::None) {
            ++hints;
            if (now == Id::HowToMerge) ++merges;
        }
        last = now;
        if (tutorial->IsHandShown()) Tap();
    }
    EXPECT_GT(merges, 36);
    EXPECT_LT(merges, 84);
}

}  // namespace
