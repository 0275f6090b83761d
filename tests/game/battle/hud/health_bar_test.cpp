// Health bars: when a fill shows the bar, how animated fills chain, values passed unchanged;
// floating numbers: their text, place, pop and return to the effect pool.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "engine/render/world_text.h"
#include "engine/ui/text.h"
#include "game/battle/hud/hp_view.h"
#include "game/battle/hud/vfx_number_display.h"
#include "game/framework/pools/pool_fx.h"

namespace {

constexpr float kFrame = 1.0f / 60;
using Fx = PoolEnums::PoolFxId;

// Drives health bars without a battle: each test builds its bars in its own world and moves time
// on by hand through Run.
class BattleHealthBarTest : public ::testing::Test {
  protected:
    // Builds the shape HpView works on: the view sits on the owner and the bar is a child object
    // with its own sprite and a fresh material, so two bars in one test share no fill. The bar is
    // switched off last, which gives each test a hidden bar to start from.
    HpView& MakeBar() {
        engine::World::BuildScope scope(world);
        engine::GameObject& owner = engine::CreateGameObject("owner");
        engine::GameObject& bar = engine::CreateGameObject("bar", &owner.transform());
        auto& sprite = bar.AddComponent<engine::SpriteRenderer>();
        sprite.material = std::make_shared<engine::Material>();
        auto& view = owner.AddComponent<HpView>();
        view.sprite_renderer = &sprite;
        view.transform_hp_bar = &bar;
        bar.SetActive(false);
        return view;
    }
    // Reads the fill back from the view's material under the view's own property id, which is the
    // value handed over for drawing and not a copy kept in a field.
    float Fill(const HpView& view) const { return view.material->GetFloat(view.id_fill); }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world.Tick(kFrame);
    }

    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
};

struct ShowCase {
    const char* name;
    float value;
    bool shown;
};

class BattleHealthBarShowTest : public BattleHealthBarTest,
                                public ::testing::WithParamInterface<ShowCase> {};

// An unanimated fill takes effect within the call, so no tick is needed before the checks. The
// -0.3 case proves that the value is not clamped on its way to the material.
TEST_P(BattleHealthBarShowTest, OnlyAFillBelowFullShowsAHiddenBar) {
    HpView& view = MakeBar();
    view.DoFill(GetParam().value, false);
    EXPECT_EQ(view.is_enabled_hp_bar, GetParam().shown);
    EXPECT_EQ(view.transform_hp_bar->activeSelf(), GetParam().shown);
    EXPECT_FLOAT_EQ(Fill(view), GetParam().value) << "passed to the material unchanged";
}

INSTANTIATE_TEST_SUITE_P(Cases, BattleHealthBarShowTest,
                         ::testing::Values(ShowCase{"full_stays_hidden", 1, false},
                                           ShowCase{"just_below_full", 0.99f, true},
                                           ShowCase{"empty", 0, true},
                                           ShowCase{"below_empty", -0.3f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Values are rounded to whole numbers, so 139.5 of 150.4 reads 140/150, but a positive remainder
// below one is raised to 1 and a negative one to 0. Large values keep three digits and a suffix:
// 12345 becomes 12.3K and 2.5e6 becomes 2.50M.
TEST(BattleHealthBarNumbers, CurrentOverMaximumWholeAndCompactWhenLarge) {
    struct Case {
        double current, maximum;
        const char* text;
    };
    const Case cases[] = {
        {51, 56, "51/56"},         {0.4, 150, "1/150"},  // still standing: never shown as 0
        {-20, 62, "0/62"},                               // a blow past zero
        {139.5, 150.4, "140/150"}, {12345, 250000, "12.3K/250K"}, {2.5e6, 1.2e9, "2.50M/1.20B"},
    };
    for (const Case& c : cases) EXPECT_EQ(HpView::NumbersText(c.current, c.maximum), c.text);
}

TEST_F(BattleHealthBarTest, TheNumberIsShownWithTheBarOnly) {
    HpView& view = MakeBar();
    // The text is a child of the bar object, so hiding the bar hides it as well.
    view.number = &engine::CreateGameObject("number", &view.transform_hp_bar->transform())
                       .AddComponent<engine::Text>();
    // Numbers may be set while the bar is hidden, but ShownNumbers gives null until a fill below
    // full, here 0.5, has shown the bar.
    view.ShowNumbers(62, 62);
    EXPECT_EQ(view.ShownNumbers(), nullptr) << "hidden until the first hit";
    view.DoFill(0.5f, false);
    view.ShowNumbers(31, 62);
    ASSERT_NE(view.ShownNumbers(), nullptr);
    EXPECT_EQ(*view.ShownNumbers(), "31/62");
}

// A full value leaves the bar's visibility alone: it does not show a hidden bar, and it does not
// hide one that Enable has shown. Hiding takes an explicit Disable.
TEST_F(BattleHealthBarTest, AFillNeverHidesAShownBar) {
    HpView& view = MakeBar();
    view.Enable();
    view.DoFill(1, false);
    EXPECT_TRUE(view.transform_hp_bar->activeSelf());
    view.Disable();
    EXPECT_FALSE(view.transform_hp_bar->activeSelf());
}

TEST_F(BattleHealthBarTest, ASecondAnimatedFillStartsWhereTheFirstWasToEnd) {
    HpView& view = MakeBar();
    // The plain fill sets the starting point at 1, so the animated one has a known way to go, from
    // 1 down to 0.5.
    view.DoFill(1, false);
    view.DoFill(0.5f, true);
    Run(0.05f);
    EXPECT_GT(Fill(view), 0.5f) << "still on its way down from 1";
    // Starting a new animation finishes the running one first. The fill reads exactly 0.5 right
    // after this call, with no tick in between, and the second run then goes from 0.5 to 0.2.
    view.DoFill(0.2f, true);
    EXPECT_FLOAT_EQ(Fill(view), 0.5f) << "the first fill jumped to its end";
    // The extra 0.05 seconds are three spare ticks, so rounding cannot leave the animation short
    // of its end.
    Run(HpView::kFillDuration + 0.05f);
    EXPECT_FLOAT_EQ(Fill(view), 0.2f);
}

// The bar's own height position, that of the bar it must not cover, and the position expected
// back.
struct ClearCase {
    const char* name;
    float y, other_y;
    float want;
};

class BattleHealthBarClearTest : public ::testing::TestWithParam<ClearCase> {};

// Bars 0.4 tall, the ceiling at 6.
TEST_P(BattleHealthBarClearTest, ABarThatWouldCoverTheOtherStandsAboveItUpToTheCeiling) {
    // ClearAbove is static and works on plain numbers, so this needs neither a world nor a bar.
    EXPECT_FLOAT_EQ(HpView::ClearAbove(GetParam().y, GetParam().other_y, 0.4f, 6), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BattleHealthBarClearTest,
    ::testing::Values(ClearCase{"level", 5, 5, 5.4f + HpView::kBarsGap},
                      ClearCase{"a_little_above", 5.2f, 5, 5.4f + HpView::kBarsGap},
                      ClearCase{"a_little_below", 4.8f, 5, 5.4f + HpView::kBarsGap},
                      ClearCase{"clear_above", 5.5f, 5, 5.5f},
                      ClearCase{"clear_below", 4.5f, 5, 4.5f},
                      ClearCase{"capped_at_the_ceiling", 5.8f, 5.8f, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleHealthBarTest, InAFightTheEnemysBarStandsAboveTheHerosAndGoesHomeAfter) {
    HpView& hero = MakeBar();
    HpView& enemy = MakeBar();
    for (HpView* view : {&hero, &enemy}) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->rect = {0, 0, 24, 6};
        sprite->pixelsPerUnit = 20;  // 0.3 tall
        view->transform_hp_bar->GetComponent<engine::SpriteRenderer>()->sprite = sprite;
    }
    // In world space the hero's bar is at 3.4 + 2 = 5.4 and the enemy's at 3.4 + 2.1 = 5.5. They
    // are 0.1 apart and 0.3 tall, so they overlap and the enemy's must move up; a top of 7 leaves
    // the room for it.
    hero.gameObject().transform().localPosition = {-2.5f, 3.4f, 0};
    enemy.gameObject().transform().localPosition = {-1.2f, 3.4f, 0};
    hero.transform_hp_bar->transform().localPosition = {0, 2, 0};
    enemy.transform_hp_bar->transform().localPosition = {0, 2.1f, 0};

    enemy.StandClearAbove(hero, 7);
    EXPECT_NEAR(enemy.transform_hp_bar->transform().position().y, 5.4f + 0.3f + HpView::kBarsGap,
                1e-5);
    // StandClearAbove is checked in world space, but home is the local position the bar had before
    // it, so the bar again follows its owner from there.
    enemy.ReturnHome();
    EXPECT_FLOAT_EQ(enemy.transform_hp_bar->transform().localPosition.y, 2.1f);
}

// Under a low top the enemy's bar has no room above the hero's: it stands beside it instead,
// never over it and never above the top, and goes home after.
TEST_F(BattleHealthBarTest, WithNoRoomAboveTheEnemysBarStandsRightOfTheHerosUnderTheTop) {
    HpView& hero = MakeBar();
    HpView& enemy = MakeBar();
    for (HpView* view : {&hero, &enemy}) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->rect = {0, 0, 30, 9};
        sprite->pixelsPerUnit = 20;  // 1.5 × 0.45
        view->transform_hp_bar->GetComponent<engine::SpriteRenderer>()->sprite = sprite;
    }
    // The hero's bar is at 3.4 + 2.15 = 5.55. One above it would be centred at 5.55 + 0.45 = 6 or
    // higher, with its upper half past the top of 6, so the sideways placement has to be used.
    hero.gameObject().transform().localPosition = {-2.5f, 3.4f, 0};
    enemy.gameObject().transform().localPosition = {-1.25f, 3.4f, 0};
    hero.transform_hp_bar->transform().localPosition = {0, 2.15f, 0};
    enemy.transform_hp_bar->transform().localPosition = {0, 2.5f, 0};

    const float top = 6;
    enemy.StandClearAbove(hero, top);
    const engine::Vector3 at = enemy.transform_hp_bar->transform().position();
    // The limit holds for the bar's upper edge, so its centre is half a height lower, at 6 - 0.225
    // = 5.775.
    EXPECT_NEAR(at.y, top - 0.45f / 2, 1e-5);
    // Both bars are 1.5 wide, so centres one full width apart just touch, and the gap is added on
    // top of that.
    EXPECT_NEAR(at.x, -2.5f + 1.5f + HpView::kBarsGap, 1e-5) << "its left edge clear of the hero's";
    enemy.ReturnHome();
    // The sideways move changed x as well, so going home has to restore both coordinates.
    EXPECT_FLOAT_EQ(enemy.transform_hp_bar->transform().localPosition.x, 0);
    EXPECT_FLOAT_EQ(enemy.transform_hp_bar->transform().localPosition.y, 2.5f);
}

// Adds a pool of floating numbers to the bar fixture. The template is registered before the pool
// entry names it, and each display is given the pool component of its own object, through which it
// goes back when it is done.
class BattleFloatingNumberTest : public BattleHealthBarTest {
  protected:
    void SetUp() override {
        engine::Templates::Register("number", [](engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& number = engine::CreateGameObject("number", parent);
            auto& pool = number.AddComponent<PoolFxComponent>();
            pool.id = Fx::fx_hit_damage_number;
            auto& display = number.AddComponent<VFXNumberDisplay>();
            display.pool = &pool;
            display.text_number = &number.AddComponent<engine::WorldText>();
            return number;
        });
        engine::World::BuildScope scope(world);
        engine::CreateGameObject("pool_fx").AddComponent<PoolFx>();
        auto& reg = engine::CreateGameObject("register").AddComponent<PoolFxRegister>();
        // The entry asks for a single number, and the test relies on it: while that one is out,
        // GetPool has nothing to give.
        reg.poolData = {{Fx::fx_hit_damage_number, "number", 1, false}};
    }
};

TEST_F(BattleFloatingNumberTest, ANumberPopsRisesOneUnitAndReturnsToItsPool) {
    engine::GameObject* number = PoolFxExtension::GetPool(Fx::fx_hit_damage_number, false);
    ASSERT_NE(number, nullptr);
    auto* display = number->GetComponent<VFXNumberDisplay>();
    // Enable sets text, place and scale and switches the object on at once; the pop and the rise
    // then need ticks.
    display->Enable({1, 2}, "Miss");
    EXPECT_EQ(display->text_number->text, "Miss");
    EXPECT_TRUE(number->activeSelf());
    EXPECT_FLOAT_EQ(number->transform().position().x, 1);
    EXPECT_FLOAT_EQ(number->transform().localScale.x, 1);

    // The scale is compared with 1.1 and not with the full 1.2, since the pop need not peak
    // exactly on a tick.
    Run(VFXNumberDisplay::kPopDuration);
    EXPECT_GT(number->transform().localScale.x, 1.1f) << "popped up towards 1.2";
    EXPECT_EQ(PoolFxExtension::GetPool(Fx::fx_hit_damage_number, false), nullptr)
        << "out of the pool while it floats";

    // A second pop duration brings the number to its end: it has risen from y 2 to 3, is switched
    // off, and the next GetPool hands out the same object again.
    Run(VFXNumberDisplay::kPopDuration + 0.05f);
    EXPECT_FLOAT_EQ(number->transform().position().y, 3);
    EXPECT_FALSE(number->activeSelf());
    EXPECT_EQ(PoolFxExtension::GetPool(Fx::fx_hit_damage_number, false), number);
}

}  // namespace
