// The landscape: the scroll that follows the enemy without jumps, each layer's share of it,
// its copies and wrap, and the landscape change every few levels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/landscape/bg_manager.h"
#include "game/battle/landscape/bg_vfx.h"
#include "game/battle/landscape/parallax_layer.h"
#include "game/battle/landscape/parallax_manager.h"
#include "tests/game/game_state_fixture.h"

namespace {

constexpr float kStep = 1.0f / 60;
using engine::Vector2;
using engine::Vector3;

// The two managers are reached through static instances that outlive a test, so they are reset
// both before and after each one.
class BackgroundTest : public GameStateTest {
  protected:
    void SetUp() override {
        BgManager::ResetInstance();
        ParallaxManager::ResetInstance();
    }
    // This runs before the fixture's members are destroyed, so the instances are dropped while the
    // world still exists.
    void TearDown() override {
        BgManager::ResetInstance();
        ParallaxManager::ResetInstance();
    }

    ParallaxManager& MakeParallax(float referenceSpeed) {
        auto& manager = engine::CreateGameObject("parallax").AddComponent<ParallaxManager>();
        manager.referenceSpeed = referenceSpeed;
        // The manager goes through one frame with its speed already set before a test calls
        // Follow.
        world_.Tick(kStep);
        return manager;
    }

    // Speed and width are set while the build scope is open, and the sprite renderer is added
    // before the layer. Without a sprite the layer has nothing to copy.
    ParallaxLayer& MakeLayer(float speedOffset, float width, bool withSprite = true) {
        engine::World::BuildScope scope(world_);
        engine::GameObject& object = engine::CreateGameObject("layer");
        if (withSprite) {
            auto& renderer =
                object.AddComponent<engine::SpriteRenderer>(std::make_shared<engine::Sprite>());
            // The order and layer name are arbitrary but must agree with the values that the
            // copies test expects on each copy.
            renderer.sortingOrder = 4;
            renderer.sortingLayerName = "Background";
        }
        auto& layer = object.AddComponent<ParallaxLayer>();
        layer.speedOffset = speedOffset;
        layer.boundLayer = {width, 5};
        return layer;
    }

    engine::GameObject& MakeTarget(float x) {
        engine::GameObject& target = engine::CreateGameObject("enemy");
        // The height stays at 3 in these tests, which is why the expected scroll has a y of 0
        // throughout.
        target.transform().SetPosition({x, 3, 0});
        return target;
    }

    // Registers one empty template per landscape, named by its index, so a test can tell from an
    // object's name which landscape was loaded.
    BgManager& MakeBgManager(int landscapes, int refreshEachLevel) {
        engine::World::BuildScope scope(world_);
        auto& bg = engine::CreateGameObject("bg").AddComponent<BgManager>();
        bg.refreshEachLevel = refreshEachLevel;
        for (int i = 0; i < landscapes; ++i) {
            // The template function captures the key by value because it is called long after this
            // loop variable is gone.
            const std::string key = "test_landscape_" + std::to_string(i);
            engine::Templates::Register(key,
                                        [key](engine::Transform* parent) -> engine::GameObject& {
                                            return engine::CreateGameObject(key, parent);
                                        });
            bg.bgAsset.push_back({key});
        }
        return bg;
    }

    // The name of the one live landscape under the manager, or "" when there is none or several.
    static std::string ShownLandscape(const BgManager& bg) {
        std::string shown;
        int live = 0;
        for (const auto& child : bg.gameObject().children())
            if (!child->IsMarkedForDestroy()) {
                shown = child->name;
                ++live;
            }
        return live == 1 ? shown : "";
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world_.Tick(kStep);
    }

    // Must be declared before the world, which takes its path as the data folder; members are
    // destroyed in reverse order, so the folder also outlives the world.
    ScratchFolder dir_{"bm_background_test"};
    engine::World world_{
        engine::WorldOptions{.seed = 1, .data_dir = dir_.path(), .echo_log = false}};
};

}  // namespace

// Each Follow takes the target's current place as its new zero and keeps the scroll gathered so
// far. The first walk from 6 to 2 gives -4; the second target's step from 6 to 5 adds -1, giving
// -5. Following null keeps that value, and Reset clears it.
TEST_F(BackgroundTest, FollowContinuesFromThePreviousTargetWithoutAJump) {
    ParallaxManager& parallax = MakeParallax(1);
    engine::GameObject& first = MakeTarget(6);
    parallax.Follow(&first);
    EXPECT_EQ(parallax.GetFollowPosition(), (Vector2{0, 0}));
    first.transform().SetPosition({2, 3, 0});
    EXPECT_EQ(parallax.GetFollowPosition(), (Vector2{-4, 0}));

    engine::GameObject& second = MakeTarget(6);
    parallax.Follow(&second);
    EXPECT_EQ(parallax.GetFollowPosition(), (Vector2{-4, 0}));
    second.transform().SetPosition({5, 3, 0});
    EXPECT_EQ(parallax.GetFollowPosition(), (Vector2{-5, 0}));

    parallax.Follow(nullptr);
    EXPECT_EQ(parallax.GetFollowPosition(), (Vector2{-5, 0}));
    parallax.Reset();
    EXPECT_EQ(parallax.GetFollowPosition(), (Vector2{0, 0}));
}

// The layer moves by the scroll times one minus referenceSpeed * speedOffset. With a scroll of -4,
// a product of 0.5 gives -2 and one of 0.25 gives -3.
TEST_F(BackgroundTest, LayerMovesByItsShareOfTheScroll) {
    struct Case {
        float referenceSpeed, speedOffset, expected_x;
    };
    // The enemy walks 4 units left; a factor product of 1 stands still, 0 moves with it.
    for (const Case c : {Case{1, 1, 0}, Case{1, 0, -4}, Case{0.5f, 1, -2}, Case{1, 0.25f, -3}}) {
        SCOPED_TRACE(c.speedOffset);
        // Each case builds a manager of its own, so the static instance of the case before has to
        // be dropped first.
        ParallaxManager::ResetInstance();
        ParallaxManager& parallax = MakeParallax(c.referenceSpeed);
        engine::GameObject& target = MakeTarget(6);
        parallax.Follow(&target);
        // A width of 100 keeps the wrap out of this test, as the layer travels at most 4 units.
        ParallaxLayer& layer = MakeLayer(c.speedOffset, 100);
        // The layer has its first frame while the target still stands at its start, so the whole
        // walk counts as scroll.
        Run(1);
        for (int i = 0; i < 8; ++i) {
            target.transform().SetPosition(target.transform().position() - Vector3{0.5f, 0, 0});
            Run(1);
        }
        EXPECT_NEAR(layer.transform().position().x, c.expected_x, 1e-4);
        engine::Destroy(&parallax.gameObject());
        engine::Destroy(&layer.gameObject());
        // Lets the two destroyed objects go before the next case builds its own.
        Run(1);
    }
}

// The first target's walk from 6 to 1 scrolls by -5, which takes this layer to -2.5. The new
// target stands 5 units away from the old one, and a scroll that read its raw position would jump
// by that much.
TEST_F(BackgroundTest, ATargetSwitchMovesNoLayer) {
    ParallaxManager& parallax = MakeParallax(1);
    engine::GameObject& first = MakeTarget(6);
    parallax.Follow(&first);
    ParallaxLayer& layer = MakeLayer(0.5f, 100);
    Run(1);
    first.transform().SetPosition({1, 3, 0});
    Run(1);
    const float before = layer.transform().position().x;

    parallax.Follow(&MakeTarget(6));
    Run(1);
    EXPECT_FLOAT_EQ(layer.transform().position().x, before);
}

// The wrap point is -10, one width to the left. The frame that reaches it still shows -10; after
// that 20 is added, so a target at -10.5 puts the layer at 9.5.
TEST_F(BackgroundTest, LayerThatReachesMinusOneWidthIsShiftedByTwoWidths) {
    ParallaxManager& parallax = MakeParallax(1);
    engine::GameObject& target = MakeTarget(0);
    parallax.Follow(&target);
    ParallaxLayer& layer = MakeLayer(0, 10);  // moves with the target
    Run(1);

    // Half a unit short of the wrap point, so the layer must still follow the target exactly.
    target.transform().SetPosition({-9.5f, 3, 0});
    Run(1);
    EXPECT_FLOAT_EQ(layer.transform().position().x, -9.5f);
    target.transform().SetPosition({-10, 3, 0});
    Run(1);
    EXPECT_FLOAT_EQ(layer.transform().position().x, -10);  // the shift shows from the next step
    target.transform().SetPosition({-10.5f, 3, 0});
    Run(1);
    EXPECT_FLOAT_EQ(layer.transform().position().x, 9.5f);
}

// Three copies stand one width apart, at -12, 0 and 12 from the layer, so a neighbour fills the
// view on either side. They take over the sorting of the layer's own renderer, which is switched
// off so that the middle picture isn't drawn twice.
TEST_F(BackgroundTest, CopiesSitSideBySideAndGoWhenTheLayerIsDisabled) {
    MakeParallax(1);
    ParallaxLayer& layer = MakeLayer(1, 12);
    Run(1);
    ASSERT_EQ(layer.transformBG.size(), 3u);
    const float layer_x = layer.transform().position().x;
    const float offsets[] = {-12, 0, 12};
    for (size_t i = 0; i < 3; ++i) {
        engine::GameObject& copy = *layer.transformBG[i];
        EXPECT_EQ(copy.name, "<< BackGround >>");
        EXPECT_EQ(copy.transform().parent(), &layer.transform());
        EXPECT_FLOAT_EQ(copy.transform().position().x, layer_x + offsets[i]);
        auto* renderer = copy.GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->sortingOrder, 4);
        EXPECT_EQ(renderer->sortingLayerName, "Background");
    }
    EXPECT_FALSE(layer.gameObject().GetComponent<engine::SpriteRenderer>()->enabled);

    // The references are saved first because the layer empties its own list when disabled. A Ref
    // turns false once its object is destroyed, which shows that the copies are gone and not just
    // forgotten.
    std::vector<engine::Ref<engine::GameObject>> copies = layer.transformBG;
    layer.gameObject().SetActive(false);
    Run(1);
    EXPECT_TRUE(layer.transformBG.empty());
    for (const auto& copy : copies) EXPECT_FALSE(copy);
}

// With a speedOffset of 0 this layer would move fully with the scroll if there were a manager, so
// its unchanged position shows that it stays idle.
TEST_F(BackgroundTest, LayerWithoutSpriteOrManagerStaysAsItIs) {
    ParallaxLayer& bare = MakeLayer(0, 10, false);
    bare.transform().SetPosition({2, 1, 0});
    Run(2);
    EXPECT_TRUE(bare.transformBG.empty());
    EXPECT_FALSE(bare.isReady);  // no manager: the layer stays still
    EXPECT_EQ(bare.transform().position(), Vector3(2, 1, 0));
}

// A change is due once level - lastLevel reaches refreshEachLevel: 5 - 1 = 4 is too few, 6 - 1 = 5
// is enough. Levels skipped beyond that, as in 26 - 0, count as due too.
TEST_F(BackgroundTest, LandscapeChangesWhenTheLevelIsFarEnoughPastTheLastChange) {
    struct Case {
        int refreshEachLevel, lastLevel, level;
        bool ready;
    };
    for (const Case c : {Case{5, 1, 5, false}, Case{5, 1, 6, true}, Case{10, 0, 9, false},
                         Case{10, 0, 10, true}, Case{10, 0, 26, true}}) {
        BgManager bg;
        bg.refreshEachLevel = c.refreshEachLevel;
        bg.lastLevel = c.lastLevel;
        EXPECT_EQ(bg.IsLoadReady(c.level), c.ready) << c.lastLevel << " -> " << c.level;
    }
}

// LoadNextBg stores the level it was given as the last change, so the next one is due ten levels
// later: 10, 20 and 30 show landscapes 1, 2 and 3.
TEST_F(BackgroundTest, FourLandscapesInTurnOverThirtyLevels) {
    BgManager& bg = MakeBgManager(4, 10);
    bg.LoadBg();
    EXPECT_FALSE(BgManager::IsLoadedBG);
    // Loading finishes in a later tick, so IsLoadedBG is false right after the call and the new
    // landscape can be checked only after these frames.
    Run(2);
    EXPECT_TRUE(BgManager::IsLoadedBG);
    EXPECT_EQ(ShownLandscape(bg), "test_landscape_0");

    std::vector<int> changes;
    for (int level = 2; level <= 31; ++level)
        if (bg.IsLoadReady(level)) {
            bg.LoadNextBg(level);
            EXPECT_FALSE(BgManager::IsLoadedBG);
            Run(2);
            EXPECT_TRUE(BgManager::IsLoadedBG);
            EXPECT_EQ(ShownLandscape(bg), "test_landscape_" + std::to_string(bg.indexBg));
            changes.push_back(level);
        }
    EXPECT_EQ(changes, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(bg.indexBg, 3);
    // The index moves on within the call, before anything is loaded, and wraps from 3 to 0 after
    // the last of the four.
    bg.LoadNextBg(40);
    EXPECT_EQ(bg.indexBg, 0);
}

// Both loads are requested in the same frame. If the first one still came through, there would be
// two live landscapes and ShownLandscape would return "".
TEST_F(BackgroundTest, OnlyTheLatestOfTwoQuickLoadsShows) {
    BgManager& bg = MakeBgManager(2, 10);
    bg.LoadBg();
    bg.LoadNextBg(10);
    Run(3);
    EXPECT_TRUE(BgManager::IsLoadedBG);
    EXPECT_EQ(ShownLandscape(bg), "test_landscape_1");
}

// With an empty list there is no index to wrap around, so indexBg stays 0, and the loaded flag is
// true without a tick; code that waits for the flag would otherwise wait forever.
TEST_F(BackgroundTest, NoLandscapesMeansNothingToWaitFor) {
    BgManager& bg = MakeBgManager(0, 10);
    bg.LoadNextBg(10);
    EXPECT_EQ(bg.indexBg, 0);
    EXPECT_TRUE(BgManager::IsLoadedBG);
}

// Equal bounds make the random spans exact: 1 s of rain, then a 2 s pause. Frame 61 is just past
// the first span, and frame 181 just past the pause.
TEST_F(BackgroundTest, WeatherPlaysAndPausesForItsSpans) {
    engine::GameObject& object = engine::CreateGameObject("weather");
    // The object stays inactive until its fields are set, so the weather can't start with default
    // spans or an empty particle list.
    object.SetActive(false);
    auto& rain = object.AddComponent<engine::ParticleSystem>();
    // With this off, the rain can be playing only because BGVfx started it.
    rain.playOnAwake = false;
    auto& vfx = object.AddComponent<BGVfx>();
    vfx.duration = {1, 1};
    vfx.randomTimePlay = {2, 2};
    vfx.particle = {&rain};
    object.SetActive(true);

    EXPECT_TRUE(vfx.isEnabled);
    EXPECT_TRUE(rain.isPlaying());
    Run(61);
    EXPECT_FALSE(rain.isPlaying());
    Run(120);
    EXPECT_TRUE(rain.isPlaying());

    // Switching the object off and on begins again with a playing span, so 61 frames later the
    // rain has paused.
    object.SetActive(false);
    object.SetActive(true);
    Run(61);
    EXPECT_FALSE(rain.isPlaying());
}
