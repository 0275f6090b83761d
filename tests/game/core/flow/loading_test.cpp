// Scene changes through the loading screen, the start rule, template lookups and the
// asynchronous template loader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/loop/game_bundle.h"
#include "game/core/flow/helper_scene.h"
#include "game/core/flow/loading_manager.h"
#include "game/core/flow/scene_instance.h"
#include "game/core/flow/template_loader.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class LoadingTest : public ::testing::Test {
  protected:
    // The scenes are registered with empty builders, so loading one gives a scene without objects.
    // "Nowhere" is left out on purpose: the unknown scene test needs a name that was not
    // registered.
    void SetUp() override {
        for (const char* name : {"1.Scene-Init", "3.Scene-Dev", "Next"})
            engine::SceneManager::Register(name, [](engine::Scene&) {});
    }
    // Both settings are static and would carry over into the next test, so they are put back even
    // when a test has failed.
    void TearDown() override {
        engine::SceneManager::async_load_frames = 6;
        engine::Assets::fail_all = false;
    }

    // The group, bar and text sit on the same object as the manager, so hiding that object hides
    // the whole screen. Tests do not pass the manager to ExecuteLoading, which finds it by itself.
    LoadingManager& MakeLoadingScreen() {
        engine::World::BuildScope scope(world);
        engine::GameObject& root = engine::CreateGameObject("Loading");
        auto& manager = root.AddComponent<LoadingManager>();
        manager._CanvasGroup = &root.AddComponent<engine::CanvasGroup>();
        manager.image_process_bar_loading = &root.AddComponent<engine::Image>();
        manager.UILoadingInformation = &root.AddComponent<engine::Text>();
        return manager;
    }

    // Ticks until the screen hides itself (or a limit), recording the bar each frame.
    std::vector<float> RunUntilHidden(LoadingManager& manager) {
        std::vector<float> fills;
        // The screen must already be active on entry, otherwise the list stays empty and a caller
        // that reads its last element has nothing to read. The limit of 600 frames, 10 seconds,
        // ends a run whose screen does not hide.
        for (int frame = 0; frame < 600 && manager.gameObject().activeSelf(); ++frame) {
            world.Tick(kFrame);
            fills.push_back(manager.image_process_bar_loading->fillAmount);
        }
        return fills;
    }

    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
};

// Both comparisons are strict, so frames resting at 0.9 or already at 1 are left out and the
// result is the number of frames spent filling the last tenth.
int FramesBetweenHeldAndFull(const std::vector<float>& fills) {
    int frames = 0;
    for (float fill : fills)
        if (fill > 0.9f && fill < 1.0f) ++frames;
    return frames;
}

TEST_F(LoadingTest, SceneNamesFollowTheTable) {
    using Id = SceneEnum::SceneId;
    EXPECT_EQ(SceneEnum::GetKey(Id::Scene_Dev), "3.Scene-Dev");
    EXPECT_EQ(SceneEnum::GetKey(Id::Scene_Init), "1.Scene-Init");
    EXPECT_EQ(SceneEnum::GetKey(Id::Scene_Loading), "2.Scene-Loading");
    EXPECT_EQ(SceneEnum::GetKey(Id::Scene_Empty), "4.Scene-Empty");
    // An id outside the table gives an empty name.
    EXPECT_EQ(SceneEnum::GetKey(static_cast<Id>(9)), "");
}

TEST_F(LoadingTest, TheBarHoldsUntilOneSecondAfterTheLoadBegan) {
    struct Case {
        int load_frames;
        int min_held, max_held;
    };
    // 0.3 s of loading leaves about 0.7 s for the last tenth; 2 s leaves nothing.
    LoadingManager& manager = MakeLoadingScreen();
    // The remaining 0.7 seconds are 42 frames at 60 a second, and the range 40 to 44 allows two
    // frames either way. With 120 frames the second is already over when loading ends, so the bar
    // goes to full with no frame in between.
    for (const Case& c : {Case{18, 40, 44}, Case{120, 0, 0}}) {
        engine::SceneManager::async_load_frames = c.load_frames;
        int starts = 0, ends = 0;
        // A fade value cannot be -1, so this marks a start callback that has not run.
        float alpha_at_start = -1;
        LoadingManagerExtension::ExecuteLoading(
            "Next",
            [&] {
                ++starts;
                alpha_at_start = manager._CanvasGroup->alpha;
            },
            [&] { ++ends; }, "Loading...");
        // Checked before the first tick: the message is set within the call.
        EXPECT_EQ(manager.UILoadingInformation->text, "Loading...");
        const std::vector<float> fills = RunUntilHidden(manager);
        const int held = FramesBetweenHeldAndFull(fills);
        EXPECT_GE(held, c.min_held) << c.load_frames;
        EXPECT_LE(held, c.max_held) << c.load_frames;
        EXPECT_EQ(starts, 1);
        EXPECT_FLOAT_EQ(alpha_at_start, 1) << "the start callback waits for the fade-in";
        EXPECT_EQ(ends, 1);
        EXPECT_FLOAT_EQ(fills.back(), 1);
        EXPECT_FLOAT_EQ(manager._CanvasGroup->alpha, 0);
        EXPECT_FALSE(manager.gameObject().activeSelf());
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Next");
        // Leaves "Next" again, so that the scene check in the following case cannot pass on the
        // result of this one.
        engine::SceneManager::LoadScene("3.Scene-Dev");
    }
}

TEST_F(LoadingTest, EachChangeCallsItsOwnStartOnceAndKeepsTheEndCallback) {
    LoadingManager& manager = MakeLoadingScreen();
    int first = 0, second = 0, ends = 0;
    LoadingManagerExtension::ExecuteLoading(
        "Next", [&] { ++first; }, [&] { ++ends; });
    RunUntilHidden(manager);
    EXPECT_FALSE(manager._OnBeginLoading) << "cleared after its call";
    EXPECT_TRUE(manager._OnEndLoading) << "stays set";
    // The form that takes only an id returns the manager that carries out the change. It brings
    // neither callback: the start counter stays put because the old callback was cleared, the end
    // counter because the old one is replaced with none.
    ASSERT_EQ(LoadingManagerExtension::ExecuteLoading(SceneEnum::SceneId::Scene_Dev), &manager);
    RunUntilHidden(manager);
    LoadingManagerExtension::ExecuteLoading(std::string("Next"), [&] { ++second; });
    RunUntilHidden(manager);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(ends, 1) << "later forms without an end callback replace it with none";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Next");
}

// No loading screen is made and no tick runs, so everything happens inside the call: start
// callback, scene load, end callback. The end callback records the active scene name to prove that
// the load came before it.
TEST_F(LoadingTest, WithoutALoadingScreenTheSceneLoadsDirectlyAndBothCallbacksRun) {
    std::vector<std::string> calls;
    LoadingManager* used = LoadingManagerExtension::ExecuteLoading(
        "Next", [&] { calls.push_back("start"); },
        [&] { calls.push_back("end:" + engine::SceneManager::GetActiveScene().name()); });
    EXPECT_EQ(used, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "end:Next"}));
}

TEST_F(LoadingTest, AnUnknownSceneKeepsTheCurrentOneAndStillEnds) {
    LoadingManager& manager = MakeLoadingScreen();
    int ends = 0;
    // A null start callback is accepted. The sequence still runs through to its end callback, so a
    // wrong name does not leave the caller waiting.
    LoadingManagerExtension::ExecuteLoading("Nowhere", nullptr, [&] { ++ends; });
    RunUntilHidden(manager);
    EXPECT_EQ(ends, 1);
    // "Untitled" is the name of the scene that a new world starts with.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Untitled");
}

TEST_F(LoadingTest, ASceneHandsOverWhenItStarts) {
    engine::CreateGameObject("hand over").AddComponent<SceneInstance>().SceneId =
        SceneEnum::SceneId::Scene_Dev;
    // The scene id is assigned after the component is added and is acted on during this tick. With
    // no loading screen present, the change is complete when the tick ends.
    world.Tick(kFrame);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "3.Scene-Dev");
}

TEST_F(LoadingTest, StartingInAnotherSceneLandsInTheStartUpScene) {
    for (const char* start : {"3.Scene-Dev", "1.Scene-Init"}) {
        engine::SceneManager::LoadScene(start);
        // The marker is placed in the scene just loaded. Since the registered builders create
        // nothing, finding a root object afterwards means the scene was not loaded again.
        engine::CreateGameObject("marker");
        Helper::LoadScene();
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "1.Scene-Init");
        const bool kept = !engine::SceneManager::GetActiveScene().GetRootGameObjects().empty();
        EXPECT_EQ(kept, std::string(start) == "1.Scene-Init")
            << "the start-up scene is not reloaded";
    }
}

// Builds references named t0, t1 and so on. The lookup tests compare addresses, so the names do
// not matter there.
std::vector<engine::AssetReference> References(int count) {
    std::vector<engine::AssetReference> list;
    for (int i = 0; i < count; ++i) list.push_back({"t" + std::to_string(i)});
    return list;
}

TEST_F(LoadingTest, BundleLookupsByLevel) {
    auto& bundle = engine::CreateGameObject("bundle").AddComponent<GameBundle>();
    bundle.weaponBundle = References(3);
    bundle.shieldBundle = References(2);
    bundle.bossBundle = References(4);
    // Levels count from 1 while the lists count from 0, so level n gives element n - 1. Zero,
    // negative levels and levels past the end give null for weapons and shields.
    EXPECT_EQ(bundle.GetReferenceWeapon(0), nullptr);
    EXPECT_EQ(bundle.GetReferenceWeapon(1), &bundle.weaponBundle[0]);
    EXPECT_EQ(bundle.GetReferenceWeapon(3), &bundle.weaponBundle[2]);
    EXPECT_EQ(bundle.GetReferenceWeapon(4), nullptr);
    EXPECT_EQ(bundle.GetReferenceShield(-1), nullptr);
    EXPECT_EQ(bundle.GetReferenceShield(2), &bundle.shieldBundle[1]);
    EXPECT_EQ(bundle.GetReferenceBoss(1), &bundle.bossBundle[0]);
    EXPECT_EQ(bundle.GetReferenceBoss(4), &bundle.bossBundle[3]);
    std::vector<int> seen(4, 0);
    for (int round = 0; round < 400; ++round) {
        // Asks for levels 5, 6 and 7 in turn, all past the four bosses, where the choice is random
        // instead of null.
        const engine::AssetReference* boss = bundle.GetReferenceBoss(5 + round % 3);
        ASSERT_NE(boss, nullptr);
        // The result points into the list, so subtracting the start of the list gives the index of
        // the chosen boss.
        ++seen[static_cast<size_t>(boss - bundle.bossBundle.data())];
    }
    // 400 draws over 4 bosses average 100 each, so a minimum above 50 leaves wide room for chance
    // and still catches a boss that is hardly chosen.
    for (int count : seen) EXPECT_GT(count, 50) << "beyond the list every boss can come";
    EXPECT_EQ(bundle.GetReferenceEnemy(), nullptr) << "no normal enemies authored";
    // With a single entry the choice can have just one result, so it can be checked exactly.
    bundle.normalEnemyBundle = References(1);
    EXPECT_EQ(bundle.GetReferenceEnemy(), &bundle.normalEnemyBundle[0]);
}

TEST_F(LoadingTest, TemplateCopiesSitAtTheParentOriginShown) {
    engine::Templates::Register("box", [](engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& made = engine::CreateGameObject("box", parent);
        // Position, scale and active state all differ from what the loader should leave, so each
        // check below fails if the loader skips that reset.
        made.transform().localPosition = {3, 4, 0};
        made.transform().localScale = {2, 2, 2};
        made.SetActive(false);
        return made;
    });
    engine::GameObject& parent = engine::CreateGameObject("parent");
    parent.transform().localPosition = {1, 1, 0};
    engine::GameObject* copy = nullptr;
    const engine::AssetReference box{"box"};
    TemplateLoader::LoadTemplate(&box, &parent.transform(),
                                 [&](engine::GameObject* made) { copy = made; });
    EXPECT_EQ(copy, nullptr) << "the load returns at once";
    // The copy arrives during a later tick. The loop stops at the first frame that delivers it and
    // gives up after five.
    for (int i = 0; i < 5 && !copy; ++i) world.Tick(kFrame);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), &parent);
    EXPECT_EQ(copy->transform().localPosition, engine::Vector3::zero());
    EXPECT_EQ(copy->transform().localScale, engine::Vector3::one());
    EXPECT_TRUE(copy->activeSelf());
}

TEST_F(LoadingTest, AnInvalidReferenceOrAFailedLoadNeverCallsBack) {
    engine::Templates::Register("box", [](engine::Transform* parent) -> engine::GameObject& {
        return engine::CreateGameObject("box", parent);
    });
    int calls = 0;
    auto count = [&](engine::GameObject*) { ++calls; };
    const engine::AssetReference empty{""}, unknown{"nothing"}, box{"box"};
    // A null reference, an empty name and an unregistered name are three separate ways to be
    // invalid, and a missing parent is passed with each of them.
    TemplateLoader::LoadTemplate(nullptr, nullptr, count);
    TemplateLoader::LoadTemplate(&empty, nullptr, count);
    TemplateLoader::LoadTemplate(&unknown, nullptr, count);
    // "box" is registered and would load normally, so the failure switch has to be on before it is
    // requested.
    engine::Assets::fail_all = true;
    TemplateLoader::LoadTemplate(&box, nullptr, count);
    // Ten frames are twice what the successful load is allowed, so a late callback would still be
    // counted.
    for (int i = 0; i < 10; ++i) world.Tick(kFrame);
    EXPECT_EQ(calls, 0);
}

}  // namespace
