// Templates by key, asynchronous instantiation and the unload hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Checks that a key registered with a builder yields finished objects, at once or some frames
// later, and that unload hooks run while registered. The fixture registers a "coin" builder
// against a live world, and the tests then instantiate by key and inspect the result. Asynchronous
// requests finish inside world.Tick, so those tests request, tick and then compare recorded frame
// numbers. Log lines serve as the evidence for failures that produce no callback.
constexpr float kStep = 1.0f / 60;

// Reads in Awake a field its builder sets after AddComponent.
struct Coin : Behaviour {
    int value = 0;
    // Starts at -1 so that an Awake that never ran differs from one that ran too early and copied
    // the 0 in value.
    int value_at_awake = -1;
    void Awake() override { value_at_awake = value; }
};

// A substring match over the captured lines, so a test needs to know only the key a message names,
// not its wording.
bool LogMentions(const std::string& text) {
    for (const std::string& line : LogBuffer::Lines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

class AssetsTest : public ::testing::Test {
  protected:
    // Runs after the world member is constructed, so registration happens with a world alive.
    void SetUp() override {
        Templates::Register("coin", [](Transform* parent) -> GameObject& {
            GameObject& o = CreateGameObject("coin", parent);
            o.AddComponent<Coin>().value = 5;
            return o;
        });
    }

    World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
};

TEST_F(AssetsTest, InstantiateBuildsUnderTheParentAndWakesTheCompleteCopy) {
    GameObject& bag = CreateGameObject("bag");
    GameObject& coin = Instantiate("coin", &bag.transform());
    EXPECT_EQ(coin.parent(), &bag);
    // The builder sets 5 after AddComponent returns. An Awake run inside AddComponent would have
    // recorded 0, so 5 shows it was held back until the builder was done.
    EXPECT_EQ(coin.GetComponent<Coin>()->value_at_awake, 5);
}

TEST_F(AssetsTest, UnknownKeyIsAClearError) {
    try {
        Instantiate("gem");
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        // The message has to name the key that was asked for.
        EXPECT_NE(std::string(e.what()).find("gem"), std::string::npos);
    }
    EXPECT_THROW(Templates::Register("bad", nullptr), std::invalid_argument);
    EXPECT_FALSE(AssetReference{"gem"}.RuntimeKeyIsValid());
    EXPECT_FALSE(AssetReference{""}.RuntimeKeyIsValid());
    EXPECT_TRUE(AssetReference{"coin"}.RuntimeKeyIsValid());
}

TEST_F(AssetsTest, AsyncCallsBackOnALaterFrameInTheAnimationPhase) {
    // A latency of 0 behaves as 1, since the callback may not run in the asking frame: latencies
    // 0, 1 and 3 give asked_at + 1, + 1 and + 3.
    for (int latency : {0, 1, 3}) {
        Assets::latency_frames = latency;
        std::vector<int> frames;
        GameObject* made = nullptr;
        GameObject& bag = CreateGameObject("bag");
        const int asked_at = Time::frameCount();
        Assets::InstantiateAsync({"coin"}, &bag.transform(), [&](GameObject* o) {
            frames.push_back(Time::frameCount());
            made = o;
        });
        EXPECT_TRUE(frames.empty()) << "never within the call";
        // Five ticks outlast the longest latency, so the one-element comparison below also catches
        // a second callback.
        for (int i = 0; i < 5; ++i) world.Tick(kStep);
        ASSERT_EQ(frames, std::vector<int>{asked_at + std::max(latency, 1)}) << latency;
        EXPECT_EQ(made->parent(), &bag);
        EXPECT_EQ(made->GetComponent<Coin>()->value_at_awake, 5);
    }
}

TEST_F(AssetsTest, AsyncRequestMadeInUpdateWaitsForTheNextFrame) {
    struct Asker : Behaviour {
        int calls = 0;
        int asked_frame = -1, called_frame = -1;
        void Update() override {
            // Asks once; without this guard each later Update would send another request and calls
            // would exceed 1.
            if (asked_frame >= 0) return;
            asked_frame = Time::frameCount();
            Assets::InstantiateAsync({"coin"}, nullptr, [this](GameObject*) {
                ++calls;
                called_frame = Time::frameCount();
            });
        }
    };
    Asker& asker = CreateGameObject("asker").AddComponent<Asker>();
    for (int i = 0; i < 4; ++i) world.Tick(kStep);
    EXPECT_EQ(asker.calls, 1);
    EXPECT_EQ(asker.called_frame, asker.asked_frame + 1);
}

TEST_F(AssetsTest, NoCallbackForAnInvalidReferenceAFailureOrADestroyedParent) {
    int calls = 0;
    auto count = [&](GameObject*) { ++calls; };
    // The unknown key is logged within the call, before any tick.
    Assets::InstantiateAsync({"gem"}, nullptr, count);
    EXPECT_TRUE(LogMentions("gem"));

    GameObject& bag = CreateGameObject("bag");
    Assets::InstantiateAsync({"coin"}, &bag.transform(), count);
    Destroy(&bag);

    GameObject& doomed = CreateGameObject("doomed");
    Assets::latency_frames = 2;
    Assets::InstantiateAsync({"coin"}, &doomed.transform(), count);
    // With a latency of 2, this tick uses up the first frame and the parent is marked before the
    // second, the one in which the load would complete.
    world.Tick(kStep);
    Destroy(&doomed);  // marked: gone by the end of the frame the load would finish in

    for (int i = 0; i < 3; ++i) world.Tick(kStep);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(FindObjectOfType<Coin>(), nullptr) << "nothing built for a dead parent";

    Assets::fail_all = true;
    // Emptied so that the "coin" found below comes from this failed request.
    LogBuffer::Clear();
    Assets::InstantiateAsync({"coin"}, nullptr, count);
    for (int i = 0; i < 3; ++i) world.Tick(kStep);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(LogMentions("coin"));
}

TEST(ResourcesTest, UnloadRunsEveryHookUntilItIsRemoved) {
    std::vector<std::string> ran;
    // The counter may already hold earlier unloads, so the test compares against a starting value.
    const size_t before = Resources::unload_count();
    // Declared ahead of the hook because the lambda captures it by reference; the id is assigned
    // before the hook first runs.
    int textures = 0;
    textures = Resources::AddUnloadHook([&] {
        ran.push_back("textures");
        Resources::RemoveUnloadHook(textures);  // removing oneself mid-walk is safe
    });
    const int clips = Resources::AddUnloadHook([&] { ran.push_back("clips"); });
    Resources::UnloadUnusedAssets();
    Resources::UnloadUnusedAssets();
    Resources::RemoveUnloadHook(clips);
    Resources::UnloadUnusedAssets();
    // The first unload runs both hooks, the second just "clips", and the third neither, yet all
    // three count as unloads.
    EXPECT_EQ(ran, (std::vector<std::string>{"textures", "clips", "clips"}));
    EXPECT_EQ(Resources::unload_count(), before + 3);
    EXPECT_EQ(Resources::AddUnloadHook(nullptr), 0);
}

}  // namespace
}  // namespace engine
