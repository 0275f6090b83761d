// The main screen with a dialog open: the pointer still reaches both bars and the counters, a
// bar button opens, switches and closes dialogs, and the inventory under the backdrop is out of
// reach.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event_system.h"
#include "game/core/flow/app_manager.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/kit/dialogs/dialog.h"
#include "game/kit/screen_layout.h"
#include "game/scenes/main_screen_layout.h"
#include "tests/game/find_named.h"
#include "tests/game/game_state_fixture.h"

namespace {

using Id = DialogEnum::DialogId;
using engine::Vector2;

class DialogReachTest : public GameStateTest {
  protected:
    void SetUp() override {
        engine::Screen::SetSize(540, 960);
        {
            engine::World::BuildScope scope(world);
            engine::CreateGameObject("Camera").AddComponent<engine::Camera>().orthographicSize = 8;
            engine::CreateGameObject("Events").AddComponent<ActionEventDispatcher>();
            BuildMainScreen();
        }
        world.Tick(kFrame);
    }

    Vector2 Centre(const std::string& name) {
        engine::GameObject* object = FindNamedInScenes(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? object->transform().position().xy() : Vector2{};
    }
    std::string Under(Vector2 point) {
        engine::GameObject* hit = engine::UIEventSystem::RaycastAt(point);
        return hit ? hit->name : "";
    }
    // The press ends on the dialog's frame: its backdrop, or the contents of its panel.
    bool UnderDialog(Vector2 point, const std::string& holder) {
        for (engine::GameObject* at = engine::UIEventSystem::RaycastAt(point); at;
             at = at->transform().parent() ? &at->transform().parent()->gameObject() : nullptr)
            if (at->name == holder) return true;
        return false;
    }
    // A press and a release through the pointer, as a finger gives them.
    void Tap(Vector2 point) {
        const Vector2 screen =
            engine::Camera::main()->WorldToScreenPoint({point.x, point.y, 0}).xy();
        engine::Input::InjectPointer(true, screen);
        world.Tick(kFrame);
        engine::Input::InjectPointer(false, screen);
        world.Tick(kFrame);
    }
    void Tap(const std::string& name) { Tap(Centre(name)); }
    bool Open(Id id) { return DialogExtension::IsDialogEnabled(id); }

    static constexpr float kFrame = 1.0f / 60;
    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
};

TEST_F(DialogReachTest, BarButtonsOpenSwitchAndCloseWhileADialogIsOpen) {
    Tap("InteractShop");
    ASSERT_TRUE(Open(Id::Shop));
    Tap("InteractGears");
    EXPECT_TRUE(Open(Id::Gears));
    EXPECT_FALSE(Open(Id::Shop));
    EXPECT_TRUE(Dialog::IsEnabled);
    Tap("InteractGears");
    EXPECT_FALSE(Open(Id::Gears));
    EXPECT_FALSE(Dialog::IsEnabled);
}

// What stays in reach over an open dialog: every button of the bottom bar, the counters and the
// equipment panel's buttons answer the pointer themselves.
TEST_F(DialogReachTest, BarsAndCountersAnswerOverAnOpenDialog) {
    Tap("InteractSkills");
    ASSERT_TRUE(Open(Id::Skills));
    for (const char* name :
         {"InteractShop", "InteractGears", "InteractSkills", "InteractBoost", "InteractCraftItem",
          "InteractCoins", "InteractDiamonds", "InteractCharInformation", "InteractSetting"})
        EXPECT_EQ(Under(Centre(name)), name);
}

// Presses anywhere in the inventory region end on the dialog (its backdrop or its contents) and
// change nothing; above and below it the backdrop is absent.
TEST_F(DialogReachTest, TheBackdropCoversOnlyTheInventoryRegion) {
    Tap("InteractBoost");
    ASSERT_TRUE(Open(Id::Boost));
    using namespace ScreenLayout;
    const Vector2 inside[] = {{-4.4f, kEquipmentBottom - 0.02f},
                              {0, (kTabBarBottom + kTabBarTop) / 2},
                              {2.5f, -3},
                              {4.4f, kBottomBarTop + 0.02f}};
    for (Vector2 point : inside) {
        EXPECT_TRUE(UnderDialog(point, "DialogBoost")) << point.x << ", " << point.y;
        Tap(point);
        EXPECT_TRUE(Open(Id::Boost)) << point.x << ", " << point.y;
    }
    for (Vector2 point :
         {Vector2{0, kEquipmentBottom + 0.02f}, Vector2{0, kBottomBarTop - 0.02f}, Vector2{0, 5}})
        EXPECT_NE(Under(point), "Backdrop") << point.y;
}

TEST_F(DialogReachTest, TheCoinCounterSwitchesAnOpenDialogToTheShop) {
    Tap("InteractGears");
    Tap("InteractCoins");
    EXPECT_TRUE(Open(Id::Shop));
    EXPECT_FALSE(Open(Id::Gears));
}

// The screen built over the shipped content, whose prices say which dialogs sell for videos.
class DialogsOfTheContentTest : public DialogReachTest {
  protected:
    void SetUp() override {
        ASSERT_EQ(AppManager::LoadGameData(BRINDLEMOOR_CONTENT_DIR "/data").error, "");
        DialogReachTest::SetUp();
    }
};

// A video's reward is lost when it is skipped: every dialog that sells something for a video
// says so in its head before one starts, and only those (no gear is sold for a video).
TEST_F(DialogsOfTheContentTest, EveryDialogThatSellsForAVideoSaysSkippingForfeitsTheReward) {
    const struct {
        const char* button;
        const char* holder;
        bool note;
    } cases[] = {
        {"InteractShop", "DialogShop", true},
        {"InteractSkills", "DialogSkills", true},
        {"InteractBoost", "DialogBoost", true},
        {"InteractGears", "DialogGears", false},
        {"InteractSetting", "DialogSetting", false},
        {"InteractCharInformation", "DialogCharInfor", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Tap(c.button);
        engine::GameObject* holder = FindNamedInScenes(c.holder);
        ASSERT_NE(holder, nullptr);
        ASSERT_TRUE(holder->activeInHierarchy() || FindNamed(*holder, "Root")->activeInHierarchy());
        const engine::GameObject* note = FindNamed(*holder, "VideoNote");
        EXPECT_EQ(note && note->activeInHierarchy(), c.note);
        if (note) {
            EXPECT_EQ(note->GetComponent<engine::Text>()->text,
                      "Skipping a video forfeits its reward.");
        }
        Tap(c.button);  // closes it again
    }
}

}  // namespace
