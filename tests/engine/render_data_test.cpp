// Render data: property ids, materials, sprites and atlases, sorting layers, the particle
// emitter and world text.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"

namespace engine {
namespace {

// Materials, sprites, layers and labels are checked as plain data, while emitters are stepped
// through a live world and their particles counted and measured. Shader ids, sorting layers and
// the game's random stream are reached through static calls, so a test that changes the layers
// puts them back. The emitter tests share one factory and advance by a fixed step, which lets them
// name the very step at which a particle or a cycle ends.
constexpr float kStep = 1.0f / 64;  // exact in binary, so frame sums land on whole times

class RenderDataTest : public ::testing::Test {
  protected:
    World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
};

TEST(ShaderTest, SameNameGivesSameIdAndDistinctNamesDiffer) {
    const int flash = Shader::PropertyToID("_FlashAmount");
    const int fade = Shader::PropertyToID("_Fade");
    // Built at run time, so the match has to come from the text and not from the address of the
    // literal.
    EXPECT_EQ(Shader::PropertyToID(std::string("_Flash") + "Amount"), flash);
    EXPECT_NE(flash, fade);
    EXPECT_GT(flash, 0);
    EXPECT_EQ(Shader::PropertyName(flash), "_FlashAmount");
    // A number that is no id gives an empty name.
    EXPECT_EQ(Shader::PropertyName(-3), "");
}

TEST(MaterialTest, FloatsReadBackAndUnsetOnesReadZero) {
    const int flash = Shader::PropertyToID("_FlashAmount");
    const int fade = Shader::PropertyToID("_Fade");
    Material material;
    EXPECT_FALSE(material.HasProperty(flash));
    EXPECT_EQ(material.GetFloat(flash), 0);
    material.SetFloat(flash, 0.25f);
    material.SetFloat(flash, 0.75f);
    EXPECT_TRUE(material.HasProperty(flash));
    EXPECT_EQ(material.GetFloat(flash), 0.75f);
    EXPECT_FALSE(material.HasProperty(fade));

    // The clone holds its own values: writing 1 to it leaves 0.75 in the source.
    auto copy = material.Clone();
    copy->SetFloat(flash, 1);
    EXPECT_EQ(material.GetFloat(flash), 0.75f);
}

TEST_F(RenderDataTest, EachRendererFlashesAlone) {
    const int flash = Shader::PropertyToID("_FlashAmount");
    auto& a = CreateGameObject("a").AddComponent<SpriteRenderer>();
    auto& b = CreateGameObject("b").AddComponent<SpriteRenderer>();
    // If the renderers shared one material, this write would make both of them flash.
    a.material->SetFloat(flash, 1);
    EXPECT_EQ(b.material->GetFloat(flash), 0);
}

TEST(SpriteTest, SizeInWorldUnitsAndWholeTextureByDefault) {
    auto texture = std::make_shared<Texture>(std::make_shared<Bitmap>(64, 32), "sheet");
    Sprite whole(texture, {});
    // An empty rect stands for the whole texture, here 64 by 32.
    EXPECT_EQ(whole.rect, (Rect{0, 0, 64, 32}));
    Sprite cut(texture, {16, 0, 16, 32}, {0.5f, 0}, 16, "hero");
    // Pixels divided by pixels per unit: 16 / 16 = 1 wide and 32 / 16 = 2 high.
    EXPECT_EQ(cut.worldSize(), (Vector2{1, 2}));
    // A zero scale gives a zero size, so nothing infinite comes out of the division.
    cut.pixelsPerUnit = 0;
    EXPECT_EQ(cut.worldSize(), (Vector2{0, 0}));

    SpriteAtlas atlas;
    atlas.Add("hero", std::make_shared<Sprite>(texture, Rect{0, 0, 8, 8}));
    EXPECT_NE(atlas.GetSprite("hero"), nullptr);
    EXPECT_EQ(atlas.GetSprite("villain"), nullptr);
}

TEST(SortingLayersTest, OrderIsAsSetWithDefaultAlwaysPresent) {
    // The repeated "Background" is dropped and its first place counts.
    SortingLayers::Set({"Background", "Default", "Effects", "Background"});
    EXPECT_EQ(SortingLayers::Names(),
              (std::vector<std::string>{"Background", "Default", "Effects"}));
    EXPECT_EQ(SortingLayers::IndexOf("Effects"), 2);
    EXPECT_EQ(SortingLayers::IndexOf("Nowhere"), 1);  // draws as Default

    // A list without Default gets it at the front, which moves Back to index 1 and Front to 2.
    SortingLayers::Set({"Back", "Front"});
    EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Default", "Back", "Front"}));
    // The layers outlive the test, so the names set here are cleared again.
    SortingLayers::Set({});
}

TEST_F(RenderDataTest, WorldTextParsesItsMarkupAgainOnlyWhenItChanges) {
    auto& label = CreateGameObject("hit").AddComponent<WorldText>("<color=#FF0000>12</color>");
    ASSERT_EQ(label.runs().size(), 1u);
    EXPECT_EQ(label.runs()[0].text, "12");
    EXPECT_TRUE(label.runs()[0].has_color);
    // The text is a plain field and nothing announces the change, so runs() has to notice it by
    // itself. The red of the old markup must not carry over.
    label.text = "30";
    ASSERT_EQ(label.runs().size(), 1u);
    EXPECT_EQ(label.runs()[0].text, "30");
    EXPECT_FALSE(label.runs()[0].has_color);
}

// Builds an emitter whose times fall on whole steps of 1/64 s: a rate of 64 is one particle a
// step, a lifetime of 0.25 s is 16 steps and the cycle of 0.5 s is 32. It does not start until
// Play is called, so a test can still change its settings.
ParticleSystem& MakeEmitter(int capacity) {
    auto& emitter = CreateGameObject("sparks").AddComponent<ParticleSystem>(capacity);
    emitter.playOnAwake = false;
    emitter.loop = false;
    emitter.duration = 0.5f;
    emitter.rate = 64;
    emitter.startLifetime = 0.25f;
    emitter.startSpeedMin = 1;
    emitter.startSpeedMax = 3;
    return emitter;
}

TEST_F(RenderDataTest, EmitterSendsItsBurstAndRateThenStopsAndEmpties) {
    struct Case {
        int capacity, burst;
    };
    for (const Case& c : {Case{100, 5}, Case{10, 5}, Case{3, 5}}) {
        SCOPED_TRACE(c.capacity);
        ParticleSystem& emitter = MakeEmitter(c.capacity);
        emitter.burst = c.burst;
        emitter.Play();
        // The burst's particles die at exactly 1/4 s; stop one step short of it.
        for (int i = 0; i < 15; ++i) world.Tick(kStep);
        // After 15 steps the burst of 5 and 15 particles from the rate make 20, cut to the
        // capacity: 20, 10 and 3 for the three cases.
        EXPECT_EQ(emitter.particleCount(), std::min(c.capacity, c.burst + 15));
        world.Tick(kStep);
        EXPECT_LE(emitter.particleCount(), c.capacity);
        EXPECT_TRUE(emitter.isPlaying());
        // 15 + 1 + 16 = 32 steps, the whole cycle.
        for (int i = 0; i < 16; ++i) world.Tick(kStep);  // the cycle of 1/2 s ends
        EXPECT_FALSE(emitter.isPlaying());
        // Emission has ended, but the last particles are still in flight, so the emitter stays
        // alive without playing.
        EXPECT_TRUE(emitter.IsAlive());
        // One step more than the 16 a particle lives, so even the last one sent out is gone.
        for (int i = 0; i < 17; ++i) world.Tick(kStep);
        EXPECT_FALSE(emitter.IsAlive());
        EXPECT_EQ(emitter.particleCount(), 0);
    }
}

TEST_F(RenderDataTest, ParticlesMoveOutwardsAndFallWithGravity) {
    ParticleSystem& emitter = MakeEmitter(8);
    emitter.rate = 0;
    emitter.burst = 8;
    emitter.startSpeedMin = emitter.startSpeedMax = 2;
    emitter.gravity = 8;
    emitter.transform().localPosition = {1, 1, 0};
    emitter.Play();
    world.Tick(kStep);
    for (const Particle& p : emitter.particles()) {
        // A speed of 2 covers 2/64 in one step; the tolerance is the distance that one step of
        // gravity can add, 8 / 64 / 64.
        EXPECT_NEAR((p.position - Vector2{1, 1}).magnitude(), 2 * kStep, 8 * kStep * kStep);
        // One step of gravity changes the speed by at most 8 / 64 = 0.125, within the 0.2 allowed.
        EXPECT_NEAR(p.velocity.magnitude(), 2, 0.2f);
    }
    for (int i = 0; i < 8; ++i) world.Tick(kStep);
    // Summed over the particles, so the check needs neither their directions nor their order.
    auto total_fall = [&] {
        float sum = 0;
        for (const Particle& p : emitter.particles()) sum += p.velocity.y;
        return sum;
    };
    const float before = total_fall();
    world.Tick(kStep);
    // Each of the 8 particles loses 8 / 64 = 0.125 in a step, 1 in total. Only ten steps have
    // passed, so none has reached its lifetime of 16 and left the sum.
    EXPECT_NEAR(total_fall() - before, -8 * kStep * 8, 1e-3f);
}

TEST_F(RenderDataTest, EmittersRepeatForASeedAndLeaveTheGameRandomAlone) {
    // Makes a new emitter on each call, so a repeated seed starts from the same state.
    auto run = [&](uint32_t seed) {
        ParticleSystem& emitter = MakeEmitter(32);
        emitter.shape = EmissionShape::Circle;
        emitter.radius = 0.5f;
        emitter.SetRandomSeed(seed);
        emitter.Play();
        for (int i = 0; i < 4; ++i) world.Tick(kStep);
        std::vector<float> xs;
        for (const Particle& p : emitter.particles()) xs.push_back(p.position.x);
        return xs;
    };
    Random::InitState(9);
    // The value the stream gives right after the seed; the second InitState rewinds it, so an
    // emitter that drew from the stream would shift the value read after the run.
    const float expected = Random::value();
    Random::InitState(9);
    const auto first = run(7);
    EXPECT_EQ(Random::value(), expected);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
    // The farthest a particle can be is the radius plus the top speed over four steps: 0.5 + 3 * 4
    // / 64 = 0.6875.
    for (float x : first) EXPECT_LE(std::abs(x), 0.5f + 3 * 4 * kStep);
}

}  // namespace
}  // namespace engine
