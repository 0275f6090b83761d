// The tutorial over the main screen on game time, shared by the tutorial's tests: a camera, the
// screen, the tutorial with its idle hints off, and presses through the real pointer.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_library.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/items/crafting/ui_bottom.h"
#include "game/items/inventory/inventory.h"
#include "game/scenes/main_screen_layout.h"
#include "game/ui/main_screen/ui_game.h"
#include "game/ui/tutorial/tutorial.h"
#include "game/ui/tutorial/tutorial_layout.h"
#include "tests/game/find_named.h"
#include "tests/game/game_state_fixture.h"

// How long a sequence takes to show its first text: the settle, then the mask's fade.
constexpr float kFirstTextShows = Tutorial::kSettleSeconds + Tutorial::kMaskFadeInSeconds + 0.05f;

class TutorialTest : public GameStateTest {
  protected:
    using Id = TutorialEnums::TutorialId;

    void SetUp() override {
        ASSERT_EQ(ArtLibrary::Load(BRINDLEMOOR_CONTENT_DIR).error, "");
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

    // The pointer goes down at a world point, and up a frame later.
    void PointerDown(engine::Vector2 point) {
        engine::Input::InjectPointer(true, ScreenOf(point));
        world.Tick(dt);
    }
    void PointerUp(engine::Vector2 point) {
        engine::Input::InjectPointer(false, ScreenOf(point));
        world.Tick(dt);
    }
    void Press(engine::Vector2 point) {
        PointerDown(point);
        PointerUp(point);
    }
    // A press at the middle of the object of that name, as a finger aims at a button.
    void PressOn(std::string_view name) {
        engine::GameObject* object = FindNamedInScenes(name);
        ASSERT_NE(object, nullptr) << name;
        Press(object->GetComponent<engine::RectTransform>()->WorldRect().center());
    }

    float dt = 1.0f / 60;
    engine::World world{engine::WorldOptions{.seed = 3, .data_dir = {}, .echo_log = false}};
    Tutorial* tutorial = nullptr;

  private:
    static engine::Vector2 ScreenOf(engine::Vector2 point) {
        return engine::Camera::main()->WorldToScreenPoint({point.x, point.y, 0}).xy();
    }
};
