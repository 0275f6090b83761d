// The battle loop: hero, enemy slot, kills and levels, landscape change, rebuild after a death,
// and the effect services the rest of the game uses in battle.
#include "game/battle/loop/game_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/templates.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/battle/hero/player.h"
#include "game/battle/hud/vfx_number_display.h"
#include "game/battle/landscape/bg_manager.h"
#include "game/battle/landscape/parallax_manager.h"
#include "game/battle/loop/game_bundle.h"
#include "game/core/data/game_config.h"
#include "game/core/flow/app_manager.h"
#include "game/core/flow/template_loader.h"
#include "game/core/motion/helper_motion.h"
#include "game/core/save/save_game.h"
#include "game/core/save/user_data.h"
#include "game/core/wallet/wallet.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/framework/pools/pool_fx.h"
#include "game/framework/sound/audio_enums.h"
#include "game/framework/sound/sound_manager.h"
#include "game/kit/messages/message_extension.h"
#include "game/ui/main_screen/ui_game.h"
#include "game/ui/main_screen/ui_play.h"
#include "game/ui/tutorial/tutorial_manager_extension.h"

struct GameManager::RewardFx {
    PoolEnums::PoolFxId fx;
    ActionEnums::ActionID event;
    AudioEnums::SoundId sound;
};

const GameManager::RewardFx GameManager::kCoinFx{
    PoolEnums::PoolFxId::fx_gold, ActionEnums::ActionID::AddCoinUI, AudioEnums::SoundId::Fx_Coin};
const GameManager::RewardFx GameManager::kDiamondFx{PoolEnums::PoolFxId::fx_diamond,
                                                    ActionEnums::ActionID::AddDiamondUI,
                                                    AudioEnums::SoundId::Fx_Diamond};

void GameManager::Awake() {
    Singleton<GameManager>::Awake();
    if (Instance.get() != this) return;  // a duplicate on its way out builds no battle
    wallet_flier_ = Wallet::InstallFlier(Wallet::Flier::Bind(this, &GameManager::FlyToCounter));
    InitParameter();
    InitGame();
    on_refresh_ability_ = ActionExtension::RegisterActionEvent(
        ActionEnums::ActionID::RefreshAbility,
        ActionCallback::Bind(this, &GameManager::RefreshAbility));
    InitStart();
}

void GameManager::InitParameter() {
    speed_moving = kSpeedMoving;
    // A quota below one would never let the boss be called.
    max_enemy_each_lvl = std::max(1, GameConfig::Instance.max_enemy_each_lvl);
}

void GameManager::InitStart() {
    if (!TutorialManagerExtension::IsTutorialCompleted(TutorialEnums::TutorialId::HowToPlayGame))
        TutorialManagerExtension::ExecuteTutorial(TutorialEnums::TutorialId::HowToPlayGame);
}

void GameManager::InitGame() {
    Player* hero = InitPlayer(UserData::Instance.last_id_char_played, transform_spawn_player);
    if (!hero) return;
    number_enemy_killed = 0;
    is_enabled_release_boss = false;
    RemoveEnemy();
    ManagerEnemy();
    is_ready = true;
    is_stop_moving = false;
    hero->SwitchState(Player::PlayerState::WALK);

    if (UIPlay* play = ui_play.get()) {
        play->DisableNoticeBoss();
        play->UpdateLevel(UserData::Instance.level_process);
        play->UpdateProcess(static_cast<float>(number_enemy_killed),
                            static_cast<float>(max_enemy_each_lvl), true);
    }
    if (ParallaxManager* parallax = ParallaxManager::InstanceAwake()) parallax->Reset();
    if (BgManager* bg = BgManager::InstanceAwake()) bg->LoadBg();
    SoundManagerExtension::PlayAudioMusic(AudioEnums::MusicId::Background, true, true, false);
}

Player* GameManager::InitPlayer(int32_t id, engine::Vector3 position) {
    engine::GameObject* copy = nullptr;
    try {
        copy = &engine::Instantiate(playerTemplate, &transform());
    } catch (const std::invalid_argument&) {
        copy = nullptr;
    }
    Player* hero = copy ? copy->GetComponent<Player>() : nullptr;
    if (!hero) {
        if (copy) engine::Destroy(copy);
        engine::Log("Can not find player!!!");
        return nullptr;
    }
    copy->SetActive(false);
    if (Player* old = player.get()) old->ReturnToPool();

    player = hero;
    hero->Init();
    hero->InitData(AppManager::GetPlayerStats(id));
    hero->InitHeroSkillValue();
    copy->transform().SetPosition(position);
    hero->InitState();
    hero->Enable();
    return hero;
}

void GameManager::Update() {
    if (!is_ready || is_stop_moving) return;
    if (is_fill_enemy) position_enemies.x -= speed_moving * engine::Time::deltaTime();
    ManagerEnemy();
}

void GameManager::LateUpdate() {
    // Also while stopped, so a stopped enemy stays where it stopped.
    if (!is_ready || !is_fill_enemy) return;
    if (IEnemies* current = enemy.get())
        current->SetPosition({position_enemies.x, position_enemies.y});
}

void GameManager::ManagerEnemy() {
    if (is_fill_enemy) return;
    if (IEnemies* loaded = enemy.get()) {
        is_fill_enemy = true;
        if (ParallaxManager* parallax = ParallaxManager::InstanceAwake())
            parallax->Follow(&loaded->GetSceneNode().gameObject());
    }
    if (isWaitingToFillEnemy || is_fill_enemy) return;

    isWaitingToFillEnemy = true;
    if (is_enabled_release_boss)
        InitBoss(transform_spawn_enemies);
    else
        InitEnemies(transform_spawn_enemies);

    if (is_enabled_release_boss) {
        SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Notice_Boss);
        MessageExtension::EnableWarningBoss();
        is_enabled_release_boss = false;
    }
}

void GameManager::InitEnemies(engine::Vector3 _position) {
    GameBundle* bundle = GameBundle::InstanceAwake();
    engine::Ref<GameManager> self = this;
    TemplateLoader::LoadTemplate(bundle ? bundle->GetReferenceEnemy() : nullptr, &transform(),
                                 [self, _position](engine::GameObject* copy) {
                                     if (self) self->OnEnemyLoaded(copy, _position, false);
                                 });
}

void GameManager::InitBoss(engine::Vector3 position) {
    GameBundle* bundle = GameBundle::InstanceAwake();
    engine::Ref<GameManager> self = this;
    const int32_t level = UserData::Instance.level_process;
    TemplateLoader::LoadTemplate(bundle ? bundle->GetReferenceBoss(level) : nullptr, &transform(),
                                 [self, position](engine::GameObject* copy) {
                                     if (self) self->OnEnemyLoaded(copy, position, true);
                                 });
}

void GameManager::OnEnemyLoaded(engine::GameObject* copy, engine::Vector3 position, bool is_boss) {
    IEnemies* loaded = copy ? copy->GetComponent<IEnemies>() : nullptr;
    if (!loaded) {
        // Not an enemy: treated as a load that never came, like an invalid template.
        if (copy) engine::Destroy(copy);
        return;
    }
    enemy = loaded;
    copy->transform().SetPosition(position);
    position_enemies = position;
    isWaitingToFillEnemy = false;
    loaded->Init(is_boss ? AppManager::GetBossData(UserData::Instance.level_process)
                         : AppManager::GetEnemyData());
}

void GameManager::RemoveEnemy() {
    if (IEnemies* current = enemy.get()) current->ReturnToPool();
    enemy = nullptr;
    is_fill_enemy = false;
}

void GameManager::UpdateEnemyKilled(int32_t value_added) {
    if (number_enemy_killed >= max_enemy_each_lvl) return;
    number_enemy_killed += value_added;
    if (number_enemy_killed >= max_enemy_each_lvl) {
        number_enemy_killed = max_enemy_each_lvl;
        if (UIPlay* play = ui_play.get()) play->EnableNoticeBoss();
        if (!TutorialManagerExtension::IsTutorialCompleted(
                TutorialEnums::TutorialId::HowToCallBoss))
            TutorialManagerExtension::ExecuteTutorial(TutorialEnums::TutorialId::HowToCallBoss);
    }
    if (UIPlay* play = ui_play.get())
        play->UpdateProcess(static_cast<float>(number_enemy_killed),
                            static_cast<float>(max_enemy_each_lvl), true);
}

void GameManager::UpdateNextLevelProcess() {
    UserData::Instance.level_process += 1;
    number_enemy_killed = 0;
    const int32_t level = UserData::Instance.level_process;
    if (UIPlay* play = ui_play.get()) {
        play->UpdateLevel(level);
        play->UpdateProcess(0, static_cast<float>(max_enemy_each_lvl), true);
    }
    SaveGame::Save();
    MessageExtension::EnableLevelUp(level);
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Purchase_Coin_Completed);
    BgManager* bg = BgManager::InstanceAwake();
    if (bg && bg->IsLoadReady(level)) landscape_change_ = StartCoroutine(LoadNextBackground());
}

engine::Routine GameManager::LoadNextBackground() {
    UIGame* screen = UIGame::InstanceAwake();
    if (!screen) co_return;
    is_ready = false;
    is_next_bg_requested_ = false;
    engine::Ref<GameManager> self = this;
    screen->DoBlackScreen([self] {
        if (!self) return;
        if (BgManager* bg = BgManager::InstanceAwake())
            bg->LoadNextBg(UserData::Instance.level_process);
        self->is_next_bg_requested_ = true;
    });
    // Until the black screen has asked for it, IsLoadedBG still speaks of the old landscape.
    while (!(is_next_bg_requested_ && BgManager::IsLoadedBG)) co_await engine::NextFrame{};
    if (UIGame* shown = UIGame::InstanceAwake())
        shown->DoTransition([self] {
            if (self) self->is_ready = true;
        });
    else
        is_ready = true;
}

void GameManager::RefreshGame(bool is_use_animation) {
    if (!UIGame::InstanceAwake()) return;
    // Countdowns started through RunTime run on: a boost bought before the death must still end
    // and cool down, or it would stay on for good.
    StopCoroutine(landscape_change_);
    StopCoroutine(refresh_);
    refresh_ = StartCoroutine(RefreshAfterDeath(is_use_animation));
}

engine::Routine GameManager::RefreshAfterDeath(bool is_use_animation) {
    if (is_use_animation) co_await engine::Seconds{1};
    UIGame* screen = UIGame::InstanceAwake();
    if (!screen) co_return;
    screen->DoTransition(engine::Guarded(this, &GameManager::InitGame));
}

engine::RoutineHandle GameManager::RunTime(float time, std::function<void()> OnCompleted,
                                           std::function<void(float)> OnUpdate) {
    return StartCoroutine(CountDown(time, std::move(OnCompleted), std::move(OnUpdate)));
}

engine::Routine GameManager::CountDown(float time, std::function<void()> OnCompleted,
                                       std::function<void(float)> OnUpdate) {
    if (OnUpdate) OnUpdate(time);
    while (time > 0) {
        co_await engine::Seconds{1};
        time -= 1;
        if (OnUpdate) OnUpdate(time);
    }
    if (OnCompleted) OnCompleted();
}

void GameManager::RefreshAbility(const std::any& param) {
    const auto* ability_id = std::any_cast<int32_t>(&param);
    if (!ability_id) return;
    if (Player* hero = player.get()) hero->RefreshHeroSkillValue(*ability_id);
}

void GameManager::InitDamageNumber(engine::Vector2 position, std::string_view value) {
    ShowNumber(PoolEnums::PoolFxId::fx_hit_damage_number, position, value);
}

void GameManager::InitHpNumber(engine::Vector2 position, std::string_view value) {
    ShowNumber(PoolEnums::PoolFxId::fx_number_hp, position, value);
}

void GameManager::ShowNumber(PoolEnums::PoolFxId id, engine::Vector2 position,
                             std::string_view value) {
    engine::GameObject* fx = PoolFxExtension::GetPool(id, false);
    if (!fx) return;
    if (auto* number = fx->GetComponent<VFXNumberDisplay>())
        number->Enable(position, value);
    else
        PoolFxExtension::SetPool(id, fx);
}

void GameManager::InitFx(PoolEnums::PoolFxId id, engine::Vector3 position) {
    engine::GameObject* fx = PoolFxExtension::GetPool(id, false);
    if (!fx) return;
    fx->transform().SetPosition(position);
    fx->SetActive(true);
}

void GameManager::InitFx(PoolEnums::PoolFxId id, engine::Vector3 position,
                         engine::Vector3 target_position, std::function<void()> OnCompleted) {
    engine::GameObject* fx = PoolFxExtension::GetPool(id, false);
    if (!fx) return;
    fx->transform().SetPosition(position);
    fx->SetActive(true);
    engine::Ref<engine::GameObject> flying = fx;
    Helper::Fx2DMoveTo(target_position, fx->transform(),
                       [flying, id, OnCompleted = std::move(OnCompleted)] {
                           if (engine::GameObject* arrived = flying.get()) {
                               if (auto* pool = arrived->GetComponent<PoolComponent>())
                                   pool->ReturnPools();
                               else
                                   PoolFxExtension::SetPool(id, arrived);
                           }
                           if (OnCompleted) OnCompleted();
                       });
}

void GameManager::InitFxCoin(int32_t value_coins, engine::Vector3 from_position,
                             engine::Vector3 target_position, int32_t size) {
    InitFxReward(kCoinFx, value_coins, from_position, target_position, size);
}

void GameManager::InitFxDiamond(int32_t value_diamond, engine::Vector3 from_position,
                                engine::Vector3 target_position, int32_t size) {
    InitFxReward(kDiamondFx, value_diamond, from_position, target_position, size);
}

void GameManager::FlyToCounter(const Wallet::Flight& flight) {
    const engine::Vector3 from = flight.from;
    if (flight.currency == Currency::CurrencyId::Coins) {
        const engine::Vector3 to =
            UIGame::Instance ? UIGame::Instance->GetGoldIconPosition() : from;
        InitFxCoin(flight.amount, from, to, flight.icons);
    } else if (flight.currency == Currency::CurrencyId::Gems) {
        const engine::Vector3 to =
            UIGame::Instance ? UIGame::Instance->GetDiamondIconPosition() : from;
        InitFxDiamond(flight.amount, from, to, flight.icons);
    }
}

void GameManager::InitFxReward(const RewardFx& reward, int32_t value, engine::Vector3 from_position,
                               engine::Vector3 target_position, int32_t size) {
    if (value <= 0) return;
    size = std::max(size, 1);  // at least one piece, so the counter always catches up
    const int32_t share = size < value ? value / size : 1;
    const int32_t count = std::min(size, value);
    for (int32_t i = 0; i < count; ++i)
        FlyRewardShare(reward, share, from_position, target_position);
    if (const int32_t rest = value % count; rest > 0)
        FlyRewardShare(reward, rest, from_position, target_position);
}

void GameManager::FlyRewardShare(const RewardFx& reward, int32_t share,
                                 engine::Vector3 from_position, engine::Vector3 target_position) {
    const engine::Vector3 start =
        from_position + engine::Vector3{engine::Random::Range(-kCoinSpread, kCoinSpread),
                                        engine::Random::Range(-kCoinSpread, kCoinSpread), 0};
    const ActionEnums::ActionID event = reward.event;
    const AudioEnums::SoundId sound = reward.sound;
    InitFx(reward.fx, start, target_position, [event, sound, share] {
        ActionExtension::PostActionEvent(event, std::any(share));
        SoundManagerExtension::PlayAudioSound(sound);
    });
}
