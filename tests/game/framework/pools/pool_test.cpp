// Object pools: pre-warm and expansion, first-in first-out reuse, timed returns, registers
// leaving, and the entry points without a manager.
#include "game/framework/pools/pool_fx.h"
#include "game/framework/pools/pool_global.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/templates.h"
#include "engine/core/world.h"

namespace {

using Fx = PoolEnums::PoolFxId;

constexpr float kFrame = 1.0f / 60;

class PoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Templates::Register("spark", [](engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& spark = engine::CreateGameObject("spark", parent);
            auto& pooled = spark.AddComponent<PoolFxComponent>();
            pooled.id = Fx::fx_hit;
            // Seconds until an active copy returns itself, equal to 60 ticks of kFrame. The run
            // lengths in the duration test are chosen around this value.
            pooled.duration = 1;
            return spark;
        });
        engine::Templates::Register("box", [](engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& box = engine::CreateGameObject("box", parent);
            box.AddComponent<PoolGlobalComponent>().id = PoolEnums::PoolGlobalId::Box;
            return box;
        });
    }

    PoolFx& MakeManager() { return engine::CreateGameObject("pool_fx").AddComponent<PoolFx>(); }

    PoolFxRegister& MakeRegister(int32_t quantity, bool expand) {
        // Waking is put off until the scope closes on return. Without it the register would wake
        // inside AddComponent with poolData still empty and make no copies; with it the copies are
        // there when the caller gets the reference.
        engine::World::BuildScope scope(world);  // the entries are there when it wakes
        auto& reg = engine::CreateGameObject("register").AddComponent<PoolFxRegister>();
        reg.poolData = {{Fx::fx_hit, "spark", quantity, expand}};
        return reg;
    }

    void Run(float seconds) {
        // Rounds to the nearest whole tick, so a product slightly below a whole number does not
        // lose one: 0.9 gives 54 ticks and 0.1 gives 6, together exactly 60.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world.Tick(kFrame);
    }

    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
};

struct SupplyCase {
    const char* label;
    int32_t quantity;
    bool expand;
    int requests;
    int served;
};

class PoolSupplyTest : public PoolTest, public ::testing::WithParamInterface<SupplyCase> {};

TEST_P(PoolSupplyTest, RequestsAreServedFromPreWarmedCopiesThenOnlyByExpansion) {
    const SupplyCase& c = GetParam();
    MakeManager();
    PoolFxRegister& reg = MakeRegister(c.quantity, c.expand);
    EXPECT_EQ(reg.transform().childCount(), c.quantity);
    int served = 0;
    for (int i = 0; i < c.requests; ++i) {
        // Passing false hands the object out inactive. Nothing is given back during the loop, so
        // with 3 copies and 5 requests the last two can only come from expansion, and without
        // expansion a fourth request gets null.
        engine::GameObject* object = PoolFxExtension::GetPool(Fx::fx_hit, false);
        if (!object) continue;
        ++served;
        EXPECT_FALSE(object->activeSelf());
        // Copies made by expansion are placed under the register too, just like the pre-warmed
        // ones.
        EXPECT_EQ(object->transform().parent(), &reg.transform());
    }
    EXPECT_EQ(served, c.served);
    EXPECT_EQ(PoolFxExtension::GetPool(Fx::fx_smoke, false), nullptr) << "a key nobody serves";
}

INSTANTIATE_TEST_SUITE_P(Cases, PoolSupplyTest,
                         ::testing::Values(SupplyCase{"fixed", 3, false, 4, 3},
                                           SupplyCase{"expanding", 3, true, 5, 5},
                                           SupplyCase{"expanding_from_empty", 0, true, 2, 2},
                                           SupplyCase{"nothing", 0, false, 1, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PoolTest, ObjectsComeBackInTheOrderTheyWereReturnedAndOnlyOnce) {
    MakeManager();
    MakeRegister(3, false);
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < 3; ++i) out.push_back(PoolFxExtension::GetPool(Fx::fx_hit, true));
    EXPECT_TRUE(out[0]->activeSelf());
    // The return order differs from the order of handing out, which tells the possible rules
    // apart: first in, first out gives 2, 0, 1, a stack would give 1, 0, 2.
    for (int i : {2, 0, 1}) PoolFxExtension::SetPool(Fx::fx_hit, out[i]);
    PoolFxExtension::SetPool(Fx::fx_hit, out[0]);  // already idle: not listed twice
    EXPECT_FALSE(out[2]->activeSelf());
    for (int i : {2, 0, 1}) EXPECT_EQ(PoolFxExtension::GetPool(Fx::fx_hit, false), out[i]);
    // Had the repeated return listed out[0] twice, this fourth request would get it again instead
    // of null.
    EXPECT_EQ(PoolFxExtension::GetPool(Fx::fx_hit, false), nullptr);
}

TEST_F(PoolTest, AnEffectReturnsItselfAfterItsDurationUnlessDisabledFirst) {
    MakeManager();
    MakeRegister(1, false);
    // Taken inactive so that the SetActive below, not the request, starts the duration.
    engine::GameObject* spark = PoolFxExtension::GetPool(Fx::fx_hit, false);
    spark->SetActive(true);
    Run(0.9f);
    EXPECT_TRUE(spark->activeSelf());
    // Brings the total to 54 + 6 = 60 ticks, the full duration of one second.
    Run(0.1f);
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_EQ(PoolFxExtension::GetPool(Fx::fx_hit, false), spark);

    spark->SetActive(true);
    Run(0.5f);
    // Switching off cancels the pending return. The effect has then been active for 30 + 54 ticks
    // in all, more than its duration, yet stays on because counting restarted with the last
    // activation.
    spark->SetActive(false);
    spark->SetActive(true);  // the clock starts again
    Run(0.9f);
    EXPECT_TRUE(spark->activeSelf());
    spark->SetActive(false);
    // An object switched off by hand does not go back to the pool by itself. The register holds a
    // single copy and may not expand, so the request after this wait finds nothing.
    Run(1);
    EXPECT_EQ(PoolFxExtension::GetPool(Fx::fx_hit, false), nullptr) << "the return was cancelled";
}

TEST_F(PoolTest, ADestroyedRegisterTakesItsKeysAndIdleCopiesWithIt) {
    MakeManager();
    PoolFxRegister& reg = MakeRegister(2, true);
    engine::GameObject* out = PoolFxExtension::GetPool(Fx::fx_hit, true);
    // A copy lives under its register and would be destroyed along with it; at the root it
    // survives for the return further down.
    out->transform().SetParent(nullptr);  // taken away by its user
    engine::Destroy(&reg.gameObject());
    world.Tick(kFrame);
    EXPECT_EQ(PoolFx::Instance->RegisterCount(), 0);
    // The register allowed expansion, so null means that the key itself is gone and not just that
    // the idle copies are used up.
    EXPECT_EQ(PoolFxExtension::GetPool(Fx::fx_hit, false), nullptr);
    PoolFxExtension::SetPool(Fx::fx_hit, out);
    EXPECT_EQ(PoolFxExtension::GetPool(Fx::fx_hit, false), out) << "a key can be used again";
}

TEST_F(PoolTest, AnIdleEntryWhoseObjectWasDestroyedIsReplacedByANewCopy) {
    MakeManager();
    MakeRegister(1, true);
    engine::GameObject* first = PoolFxExtension::GetPool(Fx::fx_hit, false);
    engine::Ref<engine::GameObject> first_ref(first);
    PoolFxExtension::SetPool(Fx::fx_hit, first);
    engine::Destroy(first);
    world.Tick(kFrame);
    // Makes sure the idle entry really refers to a destroyed object before the next request;
    // otherwise the test could pass by getting the first copy back.
    ASSERT_FALSE(first_ref);
    engine::GameObject* replacement = PoolFxExtension::GetPool(Fx::fx_hit, true);
    ASSERT_NE(replacement, nullptr);
    EXPECT_TRUE(replacement->activeSelf());
}

TEST_F(PoolTest, WithoutAManagerNothingIsServedAndNothingFails) {
    PoolFxRegister& reg = MakeRegister(2, true);
    EXPECT_EQ(PoolFxExtension::GetPool(Fx::fx_hit, false), nullptr);
    // Relies on the register having made its copies with no manager to serve them. Returning one
    // must be a quiet no-op.
    PoolFxExtension::SetPool(Fx::fx_hit, &reg.transform().GetChild(0).gameObject());
    PoolFxExtension::RemovePoolKeyExtension(Fx::fx_hit, true);
    // Leaving is checked as well, since a register that goes away would normally withdraw its keys
    // from a manager.
    engine::Destroy(&reg.gameObject());
    world.Tick(kFrame);
}

TEST_F(PoolTest, TheInterfacePoolIsSeparateAndKeyedByItsOwnIds) {
    MakeManager();
    engine::CreateGameObject("pool_global").AddComponent<PoolGlobal>();
    {
        engine::World::BuildScope scope(world);
        auto& reg = engine::CreateGameObject("ui").AddComponent<PoolGlobalRegister>();
        reg.poolData = {{PoolEnums::PoolGlobalId::Box, "box", 1, false}};
    }
    engine::GameObject* box = PoolGlobalExtension::GetPool(PoolEnums::PoolGlobalId::Box, false);
    ASSERT_NE(box, nullptr);
    // The effect pool has a manager but no register here, so the box offered to the other pool
    // must not turn up in it.
    EXPECT_EQ(PoolFxExtension::GetPool(static_cast<Fx>(8), false), nullptr);
    // The component returns its own object. With one copy and no expansion, the next request can
    // be served by that same box alone.
    box->GetComponent<PoolGlobalComponent>()->ReturnPools();
    EXPECT_EQ(PoolGlobalExtension::GetPool(PoolEnums::PoolGlobalId::Box, false), box);
}

}  // namespace
