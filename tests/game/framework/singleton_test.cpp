// Single instances: the first one registers, duplicates remove themselves, the search finds
// an unregistered one, and persistence decides what a scene change keeps.
#include "game/framework/singleton.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"

namespace {

struct Manager : Singleton<Manager> {
    int own_awakes = 0;
    void Awake() override {
        // The base step registers this instance or, for a duplicate, arranges its removal. It
        // returns normally in both cases, so whatever a subclass does after it also runs on an
        // object that is about to go.
        Singleton::Awake();
        ++own_awakes;
    }
};

class SingletonTest : public ::testing::Test {
  protected:
    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
};

TEST_F(SingletonTest, ADuplicateIsRemovedAtTheEndOfTheFrameAndLeavesTheRegistration) {
    auto& first = engine::CreateGameObject("first").AddComponent<Manager>();
    engine::GameObject& second_object = engine::CreateGameObject("second");
    auto& second = second_object.AddComponent<Manager>();
    // Watches the object without keeping it alive and turns false once it has been destroyed.
    engine::Ref<engine::GameObject> second_ref(&second_object);
    EXPECT_EQ(Manager::Instance.get(), &first);
    EXPECT_EQ(second.own_awakes, 1) << "the subclass's own step still runs for a duplicate";
    EXPECT_TRUE(second_ref) << "removal waits for the end of the frame";
    world.Tick(1.0f / 60);
    EXPECT_FALSE(second_ref);
    // The duplicate's own destruction must not clear the registration, which belongs to first.
    EXPECT_EQ(Manager::Instance.get(), &first);
}

TEST_F(SingletonTest, InstanceAwakeSearchesTheScenesWhenNothingIsRegistered) {
    EXPECT_EQ(Manager::InstanceAwake(), nullptr);
    EXPECT_FALSE(Manager::Instance);
    auto& made = engine::CreateGameObject("m").AddComponent<Manager>();
    // Forgets the registration while the object lives on, so the next call can find it only by
    // searching the scenes, and has to register it again.
    Manager::ResetInstance();
    EXPECT_EQ(Manager::InstanceAwake(), &made);
    EXPECT_EQ(Manager::Instance.get(), &made);
}

TEST_F(SingletonTest, DestroyingTheRegisteredInstanceClearsIt) {
    engine::GameObject& object = engine::CreateGameObject("m");
    object.AddComponent<Manager>();
    engine::Destroy(&object);
    world.Tick(1.0f / 60);
    EXPECT_FALSE(Manager::Instance);
    EXPECT_EQ(Manager::InstanceAwake(), nullptr);
}

class SingletonPersistenceTest : public SingletonTest,
                                 public ::testing::WithParamInterface<bool> {};

TEST_P(SingletonPersistenceTest, ASceneChangeKeepsOnlyAPersistentInstance) {
    const bool persistent = GetParam();
    for (const char* scene : {"A", "B"}) {
        // Both scenes build a manager. If the one from A persists, the one from B is the duplicate
        // and leaves; if not, A's manager goes with its scene and B's takes over the registration.
        engine::SceneManager::Register(scene, [persistent](engine::Scene&) {
            engine::CreateGameObject("manager").AddComponent<Manager>()._IsPersistent = persistent;
        });
    }
    engine::SceneManager::LoadScene("A");
    engine::Ref<Manager> from_a = Manager::Instance;
    ASSERT_TRUE(from_a);
    engine::SceneManager::LoadScene("B");
    // A duplicate made by loading B is still present until the frame ends, and the search below
    // would find two managers.
    world.Tick(1.0f / 60);
    EXPECT_EQ(static_cast<bool>(from_a), persistent);
    ASSERT_TRUE(Manager::Instance);
    EXPECT_EQ(Manager::Instance == from_a, persistent);
    std::vector<Manager*> all;
    // Looks through each loaded scene, because a kept manager need not be in the scene loaded
    // last.
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        for (const auto& root : scene->GetRootGameObjects()) root->GetComponentsInChildren(all);
    EXPECT_EQ(all, std::vector<Manager*>{Manager::Instance.get()});
}

INSTANTIATE_TEST_SUITE_P(Both, SingletonPersistenceTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "persistent" : "per_scene"; });

}  // namespace
