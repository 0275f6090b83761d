// The tutorial on game time: when a tap counts, what a second start or message does, dialogs
// delaying a step, pointers whose target is missing, presses under a bubble, where the hand
// stands and when it hides, and the idle hints.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/save/user_data.h"
#include "game/core/state/contains.h"
#include "game/core/texts/app_languages.h"
#include "game/items/inventory/inventory_touch.h"
#include "game/kit/dialogs/dialog.h"
#include "game/ui/desktop_keys/desktop_keys.h"
#include "game/ui/desktop_keys/desktop_keys_layout.h"
#include "game/ui/main_screen/ui_play.h"
#include "tests/game/ui/tutorial/tutorial_fixture.h"

namespace {

using Id = TutorialEnums::TutorialId;

TEST_F(TutorialTest, ATapInTheFirstHalfSecondDoesNotCountTheNextDoes) {
    tutorial->ExecuteMessage({"one", "two"});
    Run(kFirstTextShows);
    ASSERT_EQ(Shown(), "one");
    // The prompt to tap stays hidden for as long as taps are ignored, and so tells the player when
    // one will count.
    EXPECT_FALSE(tutorial->_TapToContinue->activeSelf());
    Tap();
    // Takes the text past its deaf time. The early tap must not have been remembered, or "two"
    // would be showing by now.
    Run(Tutorial::kTapIgnoredSeconds);
    EXPECT_EQ(Shown(), "one");
    EXPECT_TRUE(tutorial->_TapToContinue->activeSelf());
    Tap();
    Run(0.2f);
    EXPECT_EQ(Shown(), "two");
    Run(Tutorial::kTapIgnoredSeconds);
    // A tap on the last text ends the sequence; the short wait after it covers the bubble's
    // closing.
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
        // Both the outer canvas and the panel inside it must be back at full scale, since a
        // leftover from closing the first bubble in either would shrink the second.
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
    // By now the first sequence is running but has not shown its text yet. The other message must
    // be turned away even in that state.
    Run(0.1f);
    tutorial->ExecuteMessage({"other"});
    Run(kFirstTextShows + Tutorial::kTapIgnoredSeconds);
    EXPECT_EQ(Shown(), "one");
    Tap();
    // Time for a queued message to turn up after the first has closed. None may: the second call
    // is dropped, not put off.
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
    // Long enough for a second routine to pass its waits and do its damage. The first text stays
    // up all this time, because nobody taps.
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
    // Only the flag is set and no dialog is opened, because the flag is what holds the tutorial
    // back.
    Dialog::IsEnabled = true;
    TutorialManagerExtension::ExecuteTutorial(Id::HowToCallBoss);
    Run(3);
    EXPECT_EQ(Shown(), "");
    Dialog::IsEnabled = false;
    // Two settle times: the tutorial's own before the step, then the one every message sequence
    // begins with. The mask's fade and a small margin follow.
    Run(2 * Tutorial::kSettleSeconds + Tutorial::kMaskFadeInSeconds + 0.1f);
    EXPECT_EQ(Shown(), AppLanguages::Text_tut_call_boss);
}

// Taps through the three welcome texts; on a full tab the craft-box step ends at once and the
// second box's text follows without the hand.
TEST_F(TutorialTest, TheCraftBoxStepEndsAtOnceOnAFullTab) {
    UseTab(TabInventoryId::Weapons);
    // Filling the tab to its capacity leaves no room for a crafted item, so there is nothing for
    // the craft-box pointer to wait for.
    Contains::Inventory_weapon_quantity = Inventory::GetCapacity(TabInventoryId::Weapons);
    Craft().number_item_craft = 1;
    TutorialManagerExtension::ExecuteTutorial(Id::HowToPlayGame);
    Run(kFirstTextShows);
    for (int text = 0; text < 3; ++text) {
        // The small extra makes sure each tap falls after the deaf time of its text; a tap that
        // came too early would leave the loop one text behind.
        Run(Tutorial::kTapIgnoredSeconds + 0.05f);
        Tap();
        Run(0.15f);
    }
    bool hand = false;
    // Steps frame by frame so that a hand shown for even one frame is noticed. It stops at the
    // expected text or after 2 s, and the check below then tells which.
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
    // The tutorial's own settle, then a message's usual start, then the time in which taps are
    // ignored, so the next tap counts.
    Run(Tutorial::kSettleSeconds + kFirstTextShows + Tutorial::kTapIgnoredSeconds);
    ASSERT_EQ(Shown(), AppLanguages::Text_tut_call_boss);
    // Done before the tap, so the notice is already gone when the tutorial looks for something to
    // point at. It must then finish, not wait for a target that will not come.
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
    // The first tap only closed the text. The hand now points at the notice, and the tutorial is
    // not marked completed until a further tap.
    Run(1);
    ASSERT_TRUE(tutorial->IsHandShown());
    EXPECT_EQ(tutorial->_TransformHand->transform().position(), play.GetPositionIconBoss());
    EXPECT_FALSE(UserData::Instance.IsTutorialCompleted(static_cast<int32_t>(Id::HowToCallBoss)));
    Tap();
    Run(0.1f);
    EXPECT_FALSE(tutorial->IsHandShown());
    EXPECT_TRUE(UserData::Instance.IsTutorialCompleted(static_cast<int32_t>(Id::HowToCallBoss)));
}

// The bubble waits for a dialog opened during its half second as for one open before it.
TEST_F(TutorialTest, ADialogOpenedWhileTheBubbleSettlesDelaysIt) {
    tutorial->ExecuteMessage({"one"});
    Run(Tutorial::kSettleSeconds / 2);
    Dialog::IsEnabled = true;
    Run(2);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(TutorialManagerExtension::IsShowingMessage());
    Dialog::IsEnabled = false;
    Run(kFirstTextShows);
    EXPECT_EQ(Shown(), "one");
}

// The pause veil lies over the hand: it goes while the game is paused and comes back after.
TEST_F(TutorialTest, TheHandHidesWhileTheGameIsPaused) {
    {
        engine::World::BuildScope scope(world);
        BuildDesktopKeys();
    }
    tutorial->SetHandPress(Craft().GetPositionCraftBox());
    const auto drawn = [this] {
        const auto* picture = tutorial->_AnimationHand->gameObject().GetComponent<engine::Image>();
        return picture->gameObject().activeInHierarchy() && picture->enabled;
    };
    const auto key = [this](const char* name) {
        engine::Input::InjectKey(name, true);
        world.Tick(dt);
        engine::Input::InjectKey(name, false);
        world.Tick(dt);
    };
    world.Tick(dt);
    ASSERT_TRUE(drawn());
    key("p");
    ASSERT_TRUE(DesktopKeys::Instance->IsPaused());
    EXPECT_FALSE(drawn());
    key("p");
    EXPECT_TRUE(drawn());
}

// Where a picture has paint, in world units.
engine::Rect PaintedRect(const engine::Image& image) {
    const engine::Rect place =
        image.gameObject().GetComponent<engine::RectTransform>()->WorldRect();
    const engine::Sprite& sprite = *image.sprite;
    const engine::Bitmap& pixels = *sprite.texture->pixels();
    const engine::Rect cut = sprite.rect.width > 0
                                 ? sprite.rect
                                 : engine::Rect{0, 0, float(pixels.width), float(pixels.height)};
    float left = cut.width, right = 0, bottom = cut.height, top = 0;
    for (int y = 0; y < int(cut.height); ++y)
        for (int x = 0; x < int(cut.width); ++x) {
            const int row = pixels.height - 1 - (int(cut.y) + y);  // rows run from the top
            if (engine::UnpackPixel(pixels.At(int(cut.x) + x, row)).a == 0) continue;
            left = std::min(left, float(x));
            right = std::max(right, float(x + 1));
            bottom = std::min(bottom, float(y));
            top = std::max(top, float(y + 1));
        }
    const float sx = place.width / cut.width, sy = place.height / cut.height;
    return {place.x + left * sx, place.y + bottom * sy, (right - left) * sx, (top - bottom) * sy};
}

// The craft box's hand, through every frame of its clip, keeps off the charge count (its glyphs
// taken at most half a line wide each, around the middle of its line).
TEST_F(TutorialTest, TheCraftBoxHandLeavesTheChargeCountReadable) {
    UseTab(TabInventoryId::Weapons);
    Craft().number_item_craft = 2;
    TutorialManagerExtension::ExecuteTutorial(Id::HowToTouchBox);
    Run(Tutorial::kSettleSeconds + 0.1f);
    ASSERT_TRUE(tutorial->IsHandShown());
    const engine::Text& count = *Craft().text_number_craft_item;
    ASSERT_EQ(count.text.size(), 3u);  // "2/5"
    const engine::Vector2 middle =
        count.gameObject().GetComponent<engine::RectTransform>()->WorldRect().center();
    const float width = 0.5f * count.fontSize * float(count.text.size());
    const engine::Rect glyphs{middle.x - width / 2, middle.y - count.fontSize / 2, width,
                              count.fontSize};
    const auto& picture = *tutorial->_AnimationHand->gameObject().GetComponent<engine::Image>();
    for (float t = 0; t < 1.5f; t += dt) {
        world.Tick(dt);
        const engine::Rect hand = PaintedRect(picture);
        ASSERT_FALSE(hand.Overlaps(glyphs))
            << "hand x " << hand.x << ".." << hand.xMax() << " y " << hand.y << ".." << hand.yMax()
            << ", count x " << glyphs.x << ".." << glyphs.xMax() << " y " << glyphs.y << ".."
            << glyphs.yMax();
    }
    // It still points at the button.
    const engine::Rect button =
        FindNamedInScenes("InteractCraftItem")->GetComponent<engine::RectTransform>()->WorldRect();
    EXPECT_TRUE(button.Contains(tutorial->_TransformHand->transform().position().xy()));
}

// While a bubble shows, the dimmed screen takes the press: the button under it does nothing. Once
// the bubble has gone, the same press works.
class BubbleOverButtonTest : public TutorialTest,
                             public testing::WithParamInterface<const char*> {};

TEST_P(BubbleOverButtonTest, APressUnderTheBubbleReachesNothing) {
    UIGame::Instance->ui_play->EnableNoticeBoss();
    engine::GameObject* object = FindNamedInScenes(GetParam());
    ASSERT_NE(object, nullptr);
    int clicks = 0;
    const engine::Subscription heard =
        object->GetComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });
    tutorial->ExecuteMessage({"one"});
    Run(kFirstTextShows);
    ASSERT_EQ(Shown(), "one");
    PressOn(GetParam());
    EXPECT_EQ(clicks, 0);
    Run(Tutorial::kTapIgnoredSeconds);
    Tap();
    Run(0.5f);
    ASSERT_FALSE(TutorialManagerExtension::IsShowingMessage());
    PressOn(GetParam());
    EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, BubbleOverButtonTest,
                         testing::Values("InteractCraftItem", "InteractShop",
                                         "InteractReleaseBoss"));

// Turns the idle hints on with a short delay. The craft count is above zero and the weapon tab is
// in use, so the craft-box hint has something to point at.
class IdleHintTest : public TutorialTest {
  protected:
    void SetUp() override {
        TutorialTest::SetUp();
        // Twenty steps a second instead of sixty, which keeps the long runs below short in ticks.
        dt = 0.05f;
        UseTab(TabInventoryId::Weapons);
        Craft().number_item_craft = 1;
        tutorial->_TimeForRecallBack = kIdle;
        tutorial->IsAutoTutorials = true;
        // Comes after the delay and the switch are set, so that the idle system starts with these
        // values.
        tutorial->InitSystem();
    }
    static constexpr float kIdle = 3;
};

TEST_F(IdleHintTest, SteadyTapsNeverShowAHintAndTSecondsWithoutOneDo) {
    for (int second = 0; second < 30; ++second) {
        // A tap each second stays well below the 3 s delay, and 30 s is ten times that delay, so a
        // timer that ignored taps would show a hint within the loop.
        Tap();
        Run(1);
        ASSERT_EQ(tutorial->_TutorialId, Id::None) << second;
    }
    // The last tap is already a second old, so more than 4 s without one have passed when the hint
    // is checked.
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
        // Counts a hint only when the id changes to something other than None, so one that stays
        // up for many frames counts once.
        if (now != last && now != Id::None) {
            ++hints;
            if (now == Id::HowToMerge) ++merges;
        }
        last = now;
        // The craft-box hint would otherwise stay up and the loop would never reach its count. The
        // tap also starts the idle time again.
        if (tutorial->IsHandShown()) Tap();
    }
    // One in four of 240 is 60. The bounds lie 24 to either side, about three and a half standard
    // deviations, so a fair draw stays inside while one in two (120) or one in ten (24) does not.
    EXPECT_GT(merges, 36);
    EXPECT_LT(merges, 84);
}

}  // namespace
