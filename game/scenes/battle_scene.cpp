// The battle scene ("3.Scene-Dev"): the managers of the fight and the landscape, the effect
// pools, and the main screen (top bar, play overlay, messages, the inventory panels, the fade).

#include "engine/assets/assets.h"
#include "engine/core/scene.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_library.h"
#include "game/battle/fighter_templates.h"
#include "game/battle/hero/held_item_templates.h"
#include "game/battle/landscape/bg_manager.h"
#include "game/battle/landscape/landscape_templates.h"
#include "game/battle/landscape/parallax_manager.h"
#include "game/battle/loop/game_bundle.h"
#include "game/battle/loop/game_manager.h"
#include "game/core/flow/app_manager.h"
#include "game/core/flow/template_keys.h"
#include "game/framework/pools/pool_fx.h"
#include "game/framework/pools/pool_global.h"
#include "game/items/crafting/ui_bottom.h"
#include "game/items/equipment/ui_mid.h"
#include "game/items/inventory/inventory_panels.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/scene_common.h"
#include "game/ui/main_screen/ui_game.h"
#include "game/ui/main_screen/ui_helper.h"
#include "game/ui/main_screen/ui_play.h"
#include "game/ui/main_screen/ui_top.h"
#include "game/ui/messages/ui_message.h"
#include "game/ui/screen_layout.h"
#include "game/ui/ui_build.h"

namespace {

using engine::Color;
using engine::Vector2;
namespace L = ScreenLayout;

constexpr int kScreenSortingOrder = 0;
constexpr int kTransitionSortingOrder = 500;  // above the screen, below the loading screen

// Pre-made copies per effect: enough for a busy fight, and more are made when they run out.
struct FxPoolSize {
    PoolEnums::PoolFxId id;
    int quantity;
};
constexpr FxPoolSize kFxPools[] = {
    {PoolEnums::PoolFxId::fx_unbox, 2},      {PoolEnums::PoolFxId::fx_diamond, 8},
    {PoolEnums::PoolFxId::fx_gold, 16},      {PoolEnums::PoolFxId::fx_hit_damage_number, 8},
    {PoolEnums::PoolFxId::fx_smoke, 2},      {PoolEnums::PoolFxId::fx_merge, 2},
    {PoolEnums::PoolFxId::fx_hit, 4},        {PoolEnums::PoolFxId::fx_number_hp, 4},
    {PoolEnums::PoolFxId::fx_recover_hp, 2}, {PoolEnums::PoolFxId::fx_hit_critical, 2},
};

std::vector<engine::AssetReference> References(const std::vector<std::string>& keys) {
    std::vector<engine::AssetReference> references;
    for (const std::string& key : keys) references.push_back({key});
    return references;
}

void BuildBundle() {
    auto& bundle = engine::CreateGameObject("GameBundle").AddComponent<GameBundle>();
    for (int level = 1; level <= WeaponLevels(); ++level)
        bundle.weaponBundle.push_back({TemplateKeys::Weapon(level)});
    for (int level = 1; level <= ShieldLevels(); ++level)
        bundle.shieldBundle.push_back({TemplateKeys::Shield(level)});
    for (int i = 0; i < BossCount(); ++i) bundle.bossBundle.push_back({TemplateKeys::Boss(i)});
    for (const std::string& look : EnemyLooks())
        bundle.normalEnemyBundle.push_back({TemplateKeys::Enemy(look)});
}

void BuildLandscape() {
    engine::CreateGameObject("ParallaxManager").AddComponent<ParallaxManager>().referenceSpeed = 1;
    auto& backgrounds = engine::CreateGameObject("BgManager").AddComponent<BgManager>();
    std::vector<std::string> keys;
    for (const std::string& name : LandscapeNames()) keys.push_back(TemplateKeys::Landscape(name));
    backgrounds.bgAsset = References(keys);
}

void BuildPools() {
    engine::GameObject& fx = engine::CreateGameObject("PoolFx");
    fx.AddComponent<PoolFx>();
    auto& fx_register =
        engine::CreateGameObject("PoolFxRegister", &fx.transform()).AddComponent<PoolFxRegister>();
    for (const FxPoolSize& pool : kFxPools)
        fx_register.poolData.push_back({pool.id, TemplateKeys::Fx(pool.id), pool.quantity, true});

    engine::GameObject& global = engine::CreateGameObject("PoolGlobal");
    global.AddComponent<PoolGlobal>();
    auto& global_register = engine::CreateGameObject("PoolGlobalRegister", &global.transform())
                                .AddComponent<PoolGlobalRegister>();
    const auto boost = PoolEnums::PoolGlobalId::Boost_Icon;
    global_register.poolData.push_back({boost, TemplateKeys::Global(boost), 5, true});
}

// A counter of the top bar: a button (opening the shop) holding an icon and its number.
engine::Text& MakeCounter(engine::Transform& bar, const char* handler, float x,
                          const char* icon_name, std::function<void()> on_click,
                          engine::Ref<engine::GameObject>& icon_out) {
    const float y = (L::kTopBarBottom + L::kTopBarTop) / 2;
    engine::Button& button =
        UIBuild::MakeButton(handler, bar, {x, y}, {3.6f, 0.64f}, ArtLibrary::WhiteSprite(),
                            std::move(on_click), Color::FromHex("#2b3247"));
    engine::Transform& counter = button.gameObject().transform();
    icon_out = &UIBuild::MakeImage("Icon", counter, {-1.45f, 0}, {0.56f, 0.56f},
                                   ArtLibrary::GetSprite(icon_name))
                    .gameObject();
    auto& text = UIBuild::MakeText("Value", counter, {0.3f, 0}, {2.8f, 0.56f}, "0", 0.42f, true,
                                   Color::FromHex("#fff4d0"));
    text.alignment = engine::TextAnchor::MiddleLeft;
    return text;
}

UITop& BuildTopBar(engine::Transform& canvas) {
    engine::GameObject& bar = UIBuild::MakeRect("UITop", canvas, {0, 0}, {9, 16});
    auto& top = bar.AddComponent<UITop>();
    UIBuild::MakeImage("TopBarBackdrop", bar.transform(),
                       {0, (L::kTopBarBottom + L::kTopBarTop) / 2}, {9, 0.8f},
                       ArtLibrary::WhiteSprite(), Color::FromHex("#171c2a"));
    engine::Ref<UITop> ref = &top;
    top.text_value_coins = &MakeCounter(
        bar.transform(), "InteractCoins", -2.3f, "icon_coin",
        [ref] {
            if (ref) ref->InteractCoins();
        },
        top.transform_coin);
    top.text_value_diamond = &MakeCounter(
        bar.transform(), "InteractDiamonds", 2.3f, "icon_gem",
        [ref] {
            if (ref) ref->InteractDiamonds();
        },
        top.transform_diamond);
    return top;
}

UIPlay& BuildPlayOverlay(engine::Transform& canvas) {
    engine::GameObject& overlay = UIBuild::MakeRect("UIPlay", canvas, {0, 0}, {9, 16});
    auto& play = overlay.AddComponent<UIPlay>();
    engine::Transform& root = overlay.transform();
    const float row = L::kBattleTop - 0.38f;

    UIBuild::MakeImage("LevelBackdrop", root, {-3.2f, row}, {2.2f, 0.56f},
                       ArtLibrary::WhiteSprite(), Color{0, 0, 0, 0.45f});
    play.txt_lvl_process =
        &UIBuild::MakeText("LevelLabel", root, {-3.2f, row}, {2.2f, 0.56f}, "Lv.1", 0.4f, true);
    UIBuild::MakeImage("KillBarFrame", root, {1.0f, row}, {5.6f, 0.4f}, ArtLibrary::WhiteSprite(),
                       Color::FromHex("#1b1f2c"));
    auto& fill = UIBuild::MakeImage("KillBarFill", root, {1.0f, row}, {5.4f, 0.26f},
                                    ArtLibrary::WhiteSprite(), Color::FromHex("#f08a3c"));
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.fillAmount = 0;
    play.img_lvl_process_bar = &fill;

    engine::Ref<UIPlay> ref = &play;
    engine::Button& boss =
        UIBuild::MakeButton("InteractReleaseBoss", root, {3.55f, row - 1.15f}, {1.3f, 1.3f},
                            ArtLibrary::GetSprite("button_boss"), [ref] {
                                if (ref) ref->InteractReleaseBoss();
                            });
    UIBuild::MakeText("Label", boss.gameObject().transform(), {0, -0.85f}, {1.8f, 0.4f}, "BOSS",
                      0.32f, true, Color::FromHex("#ffd34d"));
    play.tf_boss_notice = &boss.gameObject();

    engine::GameObject& boosts = UIBuild::MakeRect("Boosts", root, {-2.4f, row - 0.9f}, {4, 0.7f});
    auto& layout = boosts.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 0.1f;
    play.transform_boost = &boosts;
    play.boost_sub_image = AppManager::Data().boost_icon;
    play.boost_atlas = ArtLibrary::Atlas();
    return play;
}

// A layer that pops a panel: hidden until a message shows.
engine::GameObject& MakePopLayer(engine::Transform& canvas, const char* name, Vector2 position,
                                 Vector2 size, Color color,
                                 engine::Ref<engine::GameObject>& panel) {
    engine::GameObject& layer = UIBuild::MakeRect(name, canvas, position, size);
    panel = &UIBuild::MakeImage("Panel", layer.transform(), {0, 0}, size, ArtLibrary::WhiteSprite(),
                                color)
                 .gameObject();
    return layer;
}

void BuildMessages(engine::Transform& canvas) {
    engine::GameObject& holder = UIBuild::MakeRect("UIMessage", canvas, {0, 0}, {9, 16});
    auto& messages = holder.AddComponent<UIMessage>();
    const float middle = (L::kInventoryBottom + L::kInventoryTop) / 2;

    engine::GameObject& message =
        MakePopLayer(holder.transform(), "Message", {0, middle}, {7.4f, 1.1f},
                     Color{0.08f, 0.09f, 0.14f, 0.92f}, messages.panel_message);
    messages.transform_ui_message = &message;
    messages.text_message = &UIBuild::MakeText("Text", messages.panel_message->transform(), {0, 0},
                                               {7, 1}, "", 0.36f, true);

    engine::GameObject& warning =
        MakePopLayer(holder.transform(), "WarningBoss", {0, 4.9f}, {6, 1.5f},
                     Color{0.35f, 0.02f, 0.05f, 0.85f}, messages.panel_warning_boss);
    messages.transform_warning_boss = &warning;
    engine::Transform& warning_panel = messages.panel_warning_boss->transform();
    UIBuild::MakeImage("Icon", warning_panel, {-2.1f, 0}, {1.1f, 1.1f},
                       ArtLibrary::GetSprite("button_boss"));
    UIBuild::MakeText("Text", warning_panel, {0.6f, 0}, {4.4f, 1}, "BOSS INCOMING!", 0.5f, true,
                      Color::FromHex("#ffd34d"));

    engine::GameObject& information =
        MakePopLayer(holder.transform(), "Information", {0, middle}, {7.4f, 4.6f},
                     Color{0.08f, 0.09f, 0.14f, 1}, messages.panel_information);
    messages.transform_ui_information = &information;
    engine::Transform& panel = messages.panel_information->transform();
    messages.icon_item = &UIBuild::MakeImage("Icon", panel, {-2.6f, 1.3f}, {1.6f, 1.6f}, nullptr);
    // Each value gets its label beside it: the panel's texts hold bare numbers.
    const auto line = [&panel](const char* name, const char* label, float y, float size) {
        auto& caption =
            UIBuild::MakeText(std::string(name) + "Label", panel, {-0.3f, y}, {2.2f, 0.5f}, label,
                              size, false, Color::FromHex("#9aa3b8"));
        caption.alignment = engine::TextAnchor::MiddleLeft;
        auto& text = UIBuild::MakeText(name, panel, {2.0f, y}, {2.6f, 0.5f}, "", size, true);
        text.alignment = engine::TextAnchor::MiddleLeft;
        return &text;
    };
    messages.text_level = line("Level", "Level", 1.8f, 0.36f);
    messages.text_damage = line("Damage", "Damage", 1.2f, 0.32f);
    messages.text_def = line("Defence", "Defence", 0.7f, 0.32f);
    messages.text_block_change = line("Block", "Block", 0.2f, 0.32f);
    messages.text_hp = line("Hp", "Health", -0.3f, 0.32f);
    messages.text_ability_message =
        &UIBuild::MakeText("Ability", panel, {0, -1.4f}, {7, 1.4f}, "", 0.3f, false);

    for (engine::GameObject* layer : {&message, &warning, &information}) layer->SetActive(false);
}

void BuildScreen(engine::Transform*& canvas_out, UIPlay*& play_out) {
    engine::GameObject& canvas = UIBuild::MakeCanvas("Canvas", nullptr, kScreenSortingOrder);
    engine::GameObject& safe = UIBuild::MakeRect("SafeZone", canvas.transform(), {0, 0}, {9, 16});
    auto& helper = canvas.AddComponent<UIHelper>();
    helper.transform_for_zone_safe = safe.GetComponent<engine::RectTransform>();
    helper.canvas = canvas.GetComponent<engine::Canvas>();

    auto& game = canvas.AddComponent<UIGame>();
    game.ui_top = &BuildTopBar(canvas.transform());
    UIPlay& play = BuildPlayOverlay(canvas.transform());
    game.ui_play = &play;
    BuildInventoryPanels(canvas.transform());
    game.ui_mid = canvas.GetComponentInChildren<UIMid>(true);
    game.ui_bottom = canvas.GetComponentInChildren<UIBottom>(true);
    BuildMessages(canvas.transform());

    engine::GameObject& fade = UIBuild::MakeCanvas("Transition", nullptr, kTransitionSortingOrder);
    auto& image = UIBuild::MakeImage("Image", fade.transform(), {0, 0}, {9, 16},
                                     ArtLibrary::WhiteSprite(), Color{0, 0, 0, 0});
    game.image_transition = &image;
    canvas_out = &canvas.transform();
    play_out = &play;
}

}  // namespace

void BuildBattleScene(engine::Scene&) {
    BuildCamera();
    BuildBundle();
    BuildLandscape();
    BuildPools();
    engine::Transform* canvas = nullptr;
    UIPlay* play = nullptr;
    BuildScreen(canvas, play);

    // Last: it starts the fight as it wakes, so everything it calls must exist.
    auto& game = engine::CreateGameObject("GameManager").AddComponent<GameManager>();
    game.transform_spawn_player = {L::kHeroX, L::kPathY, 0};
    game.transform_spawn_enemies = {L::kEnemySpawnX, L::kPathY, 0};
    game.playerTemplate = TemplateKeys::kHero;
    game.ui_play = play;
}
