// The order in which the world calls behaviour hooks, and what destruction does to Refs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine {
namespace {

// Shared by each probe in a test, so one list gives the order of hooks across objects. It outlives
// a single test, which is why SetUp empties it.
std::vector<std::string> calls;

// Writes "label.Hook" to the shared list for each hook it receives. A subclass that overrides a
// hook has to call the Probe version too, or that entry goes missing from the expected order.
class Probe : public Behaviour {
  public:
    explicit Probe(std::string label) : label_(std::move(label)) {}
    void Awake() override { calls.push_back(label_ + ".Awake"); }
    void OnEnable() override { calls.push_back(label_ + ".OnEnable"); }
    void Start() override { calls.push_back(label_ + ".Start"); }
    void Update() override {
        calls.push_back(label_ + ".Update");
        // Runs after the Update entry is written, so whatever the callback triggers at once is
        // listed behind it.
        if (on_update) on_update();
    }
    void LateUpdate() override { calls.push_back(label_ + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(label_ + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label_ + ".OnDestroy"); }
    // Lets a test act from inside the Update pass. Empty by default, hence the check before the
    // call.
    std::function<void()> on_update;

  private:
    std::string label_;
};

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { calls.clear(); }
    // gtest builds a new fixture for each test, so each gets its own world. CreateGameObject and
    // SceneManager take no world argument, so this one has to exist before a test body uses them.
    World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
};

TEST_F(LifecycleTest, SceneLoadWakesEverythingAfterItIsBuiltThenStartsBeforeUpdate) {
    int seen_field = 0;
    // Awake writes through out, which is null until the scene function sets it. Waking inside
    // AddComponent would therefore dereference null, not just report the wrong field.
    struct Reader : Probe {
        using Probe::Probe;
        int field = 0;
        int* out = nullptr;
        void Awake() override {
            Probe::Awake();
            *out = field;
        }
    };
    SceneManager::Register("Test", [&](Scene&) {
        GameObject& a = CreateGameObject("a");
        auto& reader = a.AddComponent<Reader>("a");
        reader.out = &seen_field;
        reader.field = 7;  // set after AddComponent: Awake must still see it
        // Being a child of a, b also shows that the parent wakes, starts and updates ahead of its
        // child.
        GameObject& b = CreateGameObject("b", &a.transform());
        b.AddComponent<Probe>("b");
    });
    SceneManager::LoadScene("Test");
    // Checked before any Tick: LoadScene itself runs Awake once the scene function has returned.
    EXPECT_EQ(seen_field, 7);
    world.Tick(1.0f / 60);
    // Awake and OnEnable come in pairs, object by object, whereas Start, Update and LateUpdate
    // each pass over both objects before the next hook begins.
    const std::vector<std::string> expected = {
        "a.Awake", "a.OnEnable", "b.Awake",  "b.OnEnable",   "a.Start",
        "b.Start", "a.Update",   "b.Update", "a.LateUpdate", "b.LateUpdate"};
    EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, ABuildInsideAnAwakeWakesItsOwnObjectsBeforeTheRestOfTheBatch) {
    struct Builder : Probe {
        using Probe::Probe;
        void Awake() override {
            Probe::Awake();
            // Holds back the waking of what is made below until Awake returns and the scope ends.
            // That is why "builder.built" is listed ahead of "made.Awake", and "made" is awake
            // before the builder gets its own OnEnable.
            World::BuildScope scope(World::Current());
            CreateGameObject("made").AddComponent<Probe>("made");
            calls.push_back("builder.built");
        }
    };
    SceneManager::Register("Nested", [](Scene&) {
        CreateGameObject("a").AddComponent<Builder>("builder");
        CreateGameObject("b").AddComponent<Probe>("later");
    });
    SceneManager::LoadScene("Nested");
    // There is no Tick here, so no Start appears. "later" belongs to the outer batch and has to
    // wait until the nested one is done.
    const std::vector<std::string> expected = {"builder.Awake", "builder.built",    "made.Awake",
                                               "made.OnEnable", "builder.OnEnable", "later.Awake",
                                               "later.OnEnable"};
    EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateStartsAndUpdatesNextFrame) {
    GameObject& maker = CreateGameObject("maker");
    auto& probe = maker.AddComponent<Probe>("m");
    probe.on_update = [&] {
        CreateGameObject("new").AddComponent<Probe>("n");
        // Makes the callback run once. Keep it last, because it drops the very closure that is
        // running.
        probe.on_update = nullptr;
    };
    world.Tick(1.0f / 60);
    world.Tick(1.0f / 60);
    // The new object wakes in the middle of the first frame, right after m.Update, but gets no
    // LateUpdate there. Its Start opens the second frame, ahead of m.Update, and from then on it
    // takes part in each pass.
    const std::vector<std::string> expected = {
        "m.Awake",      "m.OnEnable", "m.Start",  "m.Update", "n.Awake",      "n.OnEnable",
        "m.LateUpdate", "n.Start",    "m.Update", "n.Update", "m.LateUpdate", "n.LateUpdate"};
    EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, SetActiveSwitchesEnableAndWakesInactiveObjectsLate) {
    GameObject& parent = CreateGameObject("p");
    // Has to come before the child gets its probe: outside a scene build AddComponent wakes an
    // active object straight away, and the empty list below would not hold.
    parent.SetActive(false);
    GameObject& child = CreateGameObject("c", &parent.transform());
    child.AddComponent<Probe>("c");
    EXPECT_TRUE(calls.empty()) << "an inactive object does not wake";
    parent.SetActive(true);
    parent.SetActive(false);
    parent.SetActive(true);
    // Awake appears once although the parent is switched on twice; later switches bring only
    // OnDisable and OnEnable.
    const std::vector<std::string> expected = {"c.Awake", "c.OnEnable", "c.OnDisable",
                                               "c.OnEnable"};
    EXPECT_EQ(calls, expected);
}

// The frame passes keep their own note of what each behaviour needs; it must follow every
// switch: off and on, disabled and enabled, made inactive and started late.
TEST_F(LifecycleTest, FramePassesFollowEverySwitchAndSkipOnlyHooksThatAreNotThere) {
    // Overrides a single hook, so the Update pass has nothing to call on it and the LateUpdate
    // pass must still find it.
    struct LateOnly : Behaviour {
        void LateUpdate() override { calls.push_back("late.LateUpdate"); }
    };
    // Adds Update and inherits LateUpdate. What a behaviour needs must be judged by its most
    // derived class: treated as a LateOnly, it would lose its Update. It also logs
    // "late.LateUpdate", which is why that entry appears twice in each frame below.
    struct UpdateInSubclass : LateOnly {
        void Update() override { calls.push_back("sub.Update"); }
    };
    GameObject& a = CreateGameObject("a");
    auto& probe = a.AddComponent<Probe>("a");
    GameObject& holder = CreateGameObject("holder");
    // Switched off before b is made beneath it, so b does not wake and the first two frames show
    // nothing of it.
    holder.SetActive(false);
    CreateGameObject("b", &holder.transform()).AddComponent<Probe>("b");
    CreateGameObject("late").AddComponent<LateOnly>();
    CreateGameObject("sub").AddComponent<UpdateInSubclass>();
    // Runs exactly one frame and compares only that. Clearing first throws away what the switches
    // between frames logged, such as b.Awake when its holder is turned on.
    const auto frame = [&](const std::vector<std::string>& expected) {
        calls.clear();
        world.Tick(1.0f / 60);
        EXPECT_EQ(calls, expected);
    };
    const std::vector<std::string> first = {"a.Awake", "a.OnEnable"};
    EXPECT_EQ(calls, first);
    frame({"a.Start", "a.Update", "sub.Update", "a.LateUpdate", "late.LateUpdate",
           "late.LateUpdate"});
    // Same frame without a.Start, which runs once only.
    frame({"a.Update", "sub.Update", "a.LateUpdate", "late.LateUpdate", "late.LateUpdate"});

    probe.set_enabled(false);
    // Turning the object off and on must not revive a behaviour that was disabled by itself; both
    // switches have to be on for it to run.
    a.SetActive(false);
    a.SetActive(true);  // still disabled
    holder.SetActive(true);
    // b starts late yet runs before "sub", in the order they were created, not the order they were
    // switched on.
    frame({"b.Start", "b.Update", "sub.Update", "b.LateUpdate", "late.LateUpdate",
           "late.LateUpdate"});
    probe.set_enabled(true);
    holder.SetActive(false);
    // a comes back without a second Start, and b drops out together with its holder.
    frame({"a.Update", "sub.Update", "a.LateUpdate", "late.LateUpdate", "late.LateUpdate"});
}

// The passes step over idle entries by the word: switches made while one runs must still count
// for the entries after it, in every word, and a destroy that closes the list up keeps order.
TEST_F(LifecycleTest, SwitchesMadeDuringAPassCountForTheBehavioursAfterIt) {
    constexpr int kCrowd = 150;  // over two words of idle entries
    std::vector<GameObject*> crowd;
    std::vector<Probe*> probes;
    for (int i = 0; i < kCrowd; ++i) {
        crowd.push_back(&CreateGameObject("crowd"));
        probes.push_back(&crowd.back()->AddComponent<Probe>(std::to_string(i)));
    }
    // Gets each Start out of the way while all are active, so the frames below differ only by the
    // switches.
    world.Tick(1.0f / 60);  // all started
    for (int i = 0; i < kCrowd; ++i)
        if (i != 0 && i != 70 && i != 140) crowd[i]->SetActive(false);
    // The loop left 0, 70 and 140 active; with this one off too, only 0 and 70 are on when the
    // next frame begins. With 64 entries to a word, 0, 70 and 140 fall in words 0, 1 and 2.
    crowd[140]->SetActive(false);
    probes[0]->on_update = [&] {
        crowd[70]->SetActive(false);  // later in the pass: skipped now
        crowd[140]->SetActive(true);  // later in the pass, two words on: runs now
        crowd[100]->SetActive(true);  // between them
        Destroy(crowd[1]);            // closes the list up at the end of the frame
        probes[0]->on_update = nullptr;
    };
    const auto updates = [&] {
        calls.clear();
        world.Tick(1.0f / 60);
        std::vector<std::string> seen;
        // The dot matters: "0.LateUpdate" ends with "Update" but not with ".Update".
        for (const std::string& call : calls)
            if (call.ends_with(".Update")) seen.push_back(call);
        return seen;
    };
    // 70 was on when the pass began and is missing, while 100 and 140 were off and are present, so
    // the pass has to read the switches as it goes, not from a copy taken at its start.
    EXPECT_EQ(updates(), (std::vector<std::string>{"0.Update", "100.Update", "140.Update"}));
    // With entry 1 removed the later ones have moved down a place, so a note still kept under the
    // old position would wake the wrong neighbour or break the order.
    crowd[70]->SetActive(true);
    EXPECT_EQ(updates(),
              (std::vector<std::string>{"0.Update", "70.Update", "100.Update", "140.Update"}));
}

// GetComponent keeps its last answers; they must follow components coming and going.
TEST_F(LifecycleTest, GetComponentAnswersFollowComponentsComingAndGoing) {
    struct Marker : Component {};
    struct Other : Component {};
    GameObject& object = CreateGameObject("o");
    // Asked while there is nothing to find, so that a remembered "none" has to give way once the
    // component is added.
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
    auto& first = object.AddComponent<Probe>("first");
    auto& second = object.AddComponent<Probe>("second");
    auto& marker = object.AddComponent<Marker>();
    EXPECT_EQ(object.GetComponent<Probe>(), &first);
    EXPECT_EQ(object.GetComponent<Marker>(), &marker);
    EXPECT_EQ(object.GetComponent<Other>(), nullptr);  // pushes out an answer
    // Asking for a base type finds derived components too, and of the two probes the one added
    // first is returned.
    EXPECT_EQ(object.GetComponent<Behaviour>(), &first);

    Destroy(&first);  // gone at the end of the frame
    world.Tick(1.0f / 60);
    // The remembered pointer to the first probe must not outlive it; the answer moves on to the
    // second, for the exact type and for the base.
    EXPECT_EQ(object.GetComponent<Probe>(), &second);
    EXPECT_EQ(object.GetComponent<Behaviour>(), &second);
    Destroy(&marker);
    world.Tick(1.0f / 60);
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
    auto& other = object.AddComponent<Other>();
    EXPECT_EQ(object.GetComponent<Other>(), &other);
}

TEST_F(LifecycleTest, DestroyHappensAtEndOfFrameChildrenFirstAndRefsGoNull) {
    GameObject& parent = CreateGameObject("p");
    auto& p = parent.AddComponent<Probe>("p");
    GameObject& child = CreateGameObject("c", &parent.transform());
    child.AddComponent<Probe>("c");
    Ref<GameObject> parent_ref(&parent);
    Ref<Probe> probe_ref(&p);
    world.Tick(1.0f / 60);
    // Drops the wake-up and first-frame entries, leaving just the frame in which the destroy
    // happens.
    calls.clear();
    // The object asks for its own destruction from inside its Update. Both objects still finish
    // the frame, and only then does the child get OnDisable and OnDestroy, followed by the parent.
    p.on_update = [&] { Destroy(&parent); };
    world.Tick(1.0f / 60);
    EXPECT_FALSE(parent_ref);
    EXPECT_FALSE(probe_ref);
    const std::vector<std::string> expected = {"p.Update",     "c.Update",    "p.LateUpdate",
                                               "c.LateUpdate", "c.OnDisable", "c.OnDestroy",
                                               "p.OnDisable",  "p.OnDestroy"};
    EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, DelayedDestroyCountsGameTime) {
    GameObject& o = CreateGameObject("o");
    Ref<GameObject> ref(&o);
    Destroy(&o, 0.5f);
    // 29 frames are about 0.483 s, short of the 0.5 s delay, and 31 are about 0.517 s. The test
    // avoids checking at 30, where rounding of the summed float steps would decide.
    for (int i = 0; i < 29; ++i) world.Tick(1.0f / 60);
    EXPECT_TRUE(ref);
    for (int i = 0; i < 2; ++i) world.Tick(1.0f / 60);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DontDestroyOnLoadSurvivesSceneChange) {
    SceneManager::Register("A", [](Scene&) {
        GameObject& keep = CreateGameObject("keep");
        SceneManager::DontDestroyOnLoad(keep);
        CreateGameObject("drop");
    });
    SceneManager::Register("B", [](Scene&) { CreateGameObject("b"); });
    SceneManager::LoadScene("A");
    GameObject* keep = nullptr;
    GameObject* drop = nullptr;
    // Searches the roots of all loaded scenes, so it does not matter which scene the kept object
    // was put in. Any root with another name counts as "drop", which works because scene A makes
    // just these two.
    for (Scene* s : SceneManager::LoadedScenes())
        for (auto& r : s->GetRootGameObjects()) (r->name == "keep" ? keep : drop) = r.get();
    // Taken before the next load, since the raw pointer to the dropped object must not be used
    // after it. The Refs can still be asked.
    Ref<GameObject> keep_ref(keep), drop_ref(drop);
    SceneManager::LoadScene("B");
    EXPECT_TRUE(keep_ref);
    EXPECT_FALSE(drop_ref);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
}

TEST_F(LifecycleTest, UnknownSceneIsAClearError) {
    try {
        SceneManager::LoadScene("Nowhere");
        // Reached only if LoadScene returns without throwing.
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Nowhere"), std::string::npos);
    }
    // The async form refuses the name at the call itself, not later through the operation it
    // returns.
    EXPECT_THROW(SceneManager::LoadSceneAsync("Nowhere"), std::invalid_argument);
}

TEST_F(LifecycleTest, AsyncLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
    SceneManager::Register("Next", [](Scene&) { CreateGameObject("n"); });
    auto load = SceneManager::LoadSceneAsync("Next");
    // Set before the first Tick, so the load has no chance to activate on its own.
    load->allowSceneActivation = false;
    bool completed = false;
    load->completed([&](AsyncOperation&) { completed = true; });
    // Half a second of frames shows that the load waits at 0.9 and does not creep on to
    // completion.
    for (int i = 0; i < 30; ++i) world.Tick(1.0f / 60);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_NE(SceneManager::GetActiveScene().name(), "Next");
    load->allowSceneActivation = true;
    // One frame is enough to activate the scene, call the callback and bring progress to 1.
    world.Tick(1.0f / 60);
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Next");
}

TEST_F(LifecycleTest, TransformKeepsWorldPositionWhenReparented) {
    GameObject& a = CreateGameObject("a");
    a.transform().localPosition = {2, 3, 0};
    a.transform().localScale = {2, 2, 1};
    GameObject& b = CreateGameObject("b");
    b.transform().localPosition = {4, 5, 0};
    b.transform().SetParent(&a.transform());
    EXPECT_EQ(b.transform().position(), Vector3(4, 5, 0));
    // The local position is the world position with the parent's offset and scale taken out: (4 -
    // 2) / 2 = 1 and (5 - 3) / 2 = 1.
    EXPECT_EQ(b.transform().localPosition, Vector3(1, 1, 0));
    b.transform().SetParent(&a.transform(), false);
    // With false the local numbers are kept and the world position gives way, so without a parent
    // (1, 1, 0) becomes the world position.
    b.transform().SetParent(nullptr, false);
    EXPECT_EQ(b.transform().position(), Vector3(1, 1, 0));
}

TEST_F(LifecycleTest, DestroyingACrowdedParentLooksAtEachChildOnce) {
    // A count, not a clock: the time of the same teardown is `BM_DestroyCrowdedParent`.
    for (const size_t children : {1, 40, 4000}) {
        GameObject& parent = CreateGameObject("parent");
        for (size_t i = 0; i < children; ++i) CreateGameObject("child", &parent.transform());
        // Counted with the parent already made, so it includes the parent; hence the roots - 1
        // after the teardown.
        const size_t roots = SceneManager::GetActiveScene().GetRootGameObjects().size();
        Destroy(&parent);
        // The counter runs on through the rounds, so only its growth during this Tick is compared.
        // Scanning from the wrong end would cost up to 4000 * 4001 / 2 = 8,002,000 looks for the
        // largest round, against a limit of 4000 plus the roots.
        const size_t before = world.siblingsSearched();
        world.Tick(0.01f);
        // Each child is found at the back of its siblings, the parent among the roots.
        EXPECT_LE(world.siblingsSearched() - before, children + roots) << children;
        EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().size(), roots - 1);
    }
}

}  // namespace
}  // namespace engine
