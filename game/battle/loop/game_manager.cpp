// The battle loop: hero, enemy slot, kills and levels, landscape change, rebuild after a death,
// and the signals that tell the rest of the game.
#include "game/battle/loop/game_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/templates.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/battle/hero/player.h"
#include "game/battle/landscape/bg_manager.h"
#include "game/battle/landscape/parallax_manager.h"
#include "game/battle/loop/game_bundle.h"
#include "game/core/data/game_config.h"
#include "game/core/events/action_events.h"
#include "game/core/flow/app_manager.h"
#include "game/core/flow/template_loader.h"
#include "game/core/save/save_game.h"
#include "game/core/save/user_data.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/kit/messages/message_extension.h"
#include "game/kit/screen_fade.h"
#include "game/sound/audio_enums.h"
#include "game/sound/sound_manager.h"

// Runs the fight as a loop over one hero and one enemy slot. Waking spawns the hero and requests
// an enemy; once loaded it fills the slot and moves with position_enemies, and its death empties
// the slot, counts the kill and lets a later Update request another. EnableBoss turns the next
// request into the boss, whose death raises the level. is_ready halts the loop while the landscape
// changes, and the hero's fall runs InitGame again behind the fade. InitParameter must come before
// InitGame, which clamps the saved kills to the quota.
void GameManager::Awake() {
    Singleton<GameManager>::Awake();
    if (Instance.get() != this) return;  // a duplicate on its way out builds no battle
    InitParameter();
    InitGame();
    on_refresh_ability_ = ActionExtension::RegisterActionEvent(this, &GameManager::RefreshAbility);
    InitStart();
}

void GameManager::InitParameter() {
    speed_moving = kSpeedMoving;
    // A quota below one would never let the boss be called.
    max_enemy_each_lvl = std::max(1, GameConfig::Instance.max_enemy_each_lvl);
}

// A rebuild after a death goes through InitGame alone, so it does not fire this again.
void GameManager::InitStart() {
    on_started.Invoke();
}

void GameManager::InitGame() {
    Player* hero = InitPlayer(UserData::Instance.last_id_char_played, transform_spawn_player);
    if (!hero) return;
    // The kills go on from the save (a full quota waits for its boss); a death set them to 0.
    SetKills(std::clamp(UserData::Instance.number_enemy_killed, 0, max_enemy_each_lvl));
    // The boss flag is cleared and the slot emptied before ManagerEnemy, so a request made here is
    // for a normal enemy; with the slot still full it would request nothing.
    is_enabled_release_boss = false;
    RemoveEnemy();
    ManagerEnemy();
    is_ready = true;
    is_stop_moving = false;
    hero->SwitchState(Player::PlayerState::WALK);

    // With a quota of 10, a save of 10 kills makes the boss ready at once, while one of 7 leaves
    // three to go.
    SetBossReady(number_enemy_killed >= max_enemy_each_lvl);
    on_level_changed.Invoke(UserData::Instance.level_process);
    on_kills_changed.Invoke(number_enemy_killed, max_enemy_each_lvl);
    if (ParallaxManager* parallax = ParallaxManager::InstanceAwake()) parallax->Reset();
    if (BgManager* bg = BgManager::InstanceAwake()) bg->LoadBg();
    SoundManagerExtension::PlayAudioMusic(AudioEnums::MusicId::Background, true, true, false);
}

// Builds the new hero before touching the old one, so a template that is invalid or has no Player
// leaves player and its subscriptions as they were and returns null.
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
    // Fires before player is replaced and before Init, so a listener still finds the previous hero
    // in player and no stats given to the new one.
    on_hero_spawned.Invoke();
    copy->SetActive(false);
    if (Player* old = player.get()) old->ReturnToPool();

    player = hero;
    hero_walk_ =
        hero->on_walk.Subscribe(engine::Callback<bool>::Bind(this, &GameManager::SetStateMove));
    hero_died_ = hero->on_died.Subscribe(engine::Callback<>::Bind(this, &GameManager::OnHeroDied));
    hero_fallen_ =
        hero->on_fallen.Subscribe(engine::Callback<>::Bind(this, &GameManager::OnHeroFallen));
    hero->Init();
    hero->InitData(AppManager::GetPlayerStats(id));
    hero->InitHeroSkillValue();
    copy->transform().SetPosition(position);
    hero->InitState();
    hero->Enable();
    return hero;
}

void GameManager::OnHeroDied() {
    on_hero_died.Invoke();
}

void GameManager::OnHeroFallen() {
    RefreshGame(true);
}

void GameManager::Update() {
    if (!is_ready || is_stop_moving) return;
    // At a speed of 2, a frame of 0.05 s takes x from 3 to 2.9; LateUpdate then puts the enemy
    // there.
    if (is_fill_enemy) position_enemies.x -= speed_moving * engine::Time::deltaTime();
    ManagerEnemy();
}

void GameManager::LateUpdate() {
    // Also while stopped, so a stopped enemy stays where it stopped.
    if (!is_ready || !is_fill_enemy) return;
    if (IEnemies* current = enemy.get())
        current->SetPosition({position_enemies.x, position_enemies.y});
}

// Filling the slot takes two passes. The first requests a load and sets isWaitingToFillEnemy,
// which blocks further requests; a later one finds the loaded enemy, sets is_fill_enemy and gives
// it to the parallax to follow.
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

    // The flag first chose the template and now chooses the notice, so it is cleared only here;
    // that makes the boss a single spawn.
    if (is_enabled_release_boss) {
        SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Notice_Boss);
        MessageExtension::EnableWarningBoss();
        is_enabled_release_boss = false;
    }
}

void GameManager::InitEnemies(engine::Vector3 _position) {
    GameBundle* bundle = GameBundle::InstanceAwake();
    // A Ref rather than a plain this, because the manager may be gone when the load lands; the
    // callback then does nothing.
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
    enemy_died_ = loaded->on_died.Subscribe(
        engine::Callback<IEnemies&>::Bind(this, &GameManager::OnEnemyDied));
    copy->transform().SetPosition(position);
    // LateUpdate writes position_enemies onto the enemy, so it must restart here too, or the
    // newcomer would jump to where the last one died.
    position_enemies = position;
    isWaitingToFillEnemy = false;
    loaded->Init(is_boss ? AppManager::GetBossData(UserData::Instance.level_process)
                         : AppManager::GetEnemyData());
}

// IsBoss is read before RemoveEnemy gives the enemy back. The kill is counted before the level
// goes up; the other way round, the boss's own death would start the new level at 1 kill instead
// of 0.
void GameManager::OnEnemyDied(IEnemies& dead) {
    const bool is_boss = dead.IsBoss();
    RemoveEnemy();
    UpdateEnemyKilled(1);
    if (is_boss) UpdateNextLevelProcess();
    on_enemy_died.Invoke(is_boss);
}

// Also runs on an empty slot, as in the first InitGame. isWaitingToFillEnemy is left alone, so a
// load under way still lands in the slot and no second one is requested.
void GameManager::RemoveEnemy() {
    if (IEnemies* current = enemy.get()) current->ReturnToPool();
    enemy = nullptr;
    enemy_died_ = {};
    is_fill_enemy = false;
}

// Once the quota is full, further kills return before any signal, so a boss already called is not
// announced as ready again.
void GameManager::UpdateEnemyKilled(int32_t value_added) {
    if (number_enemy_killed >= max_enemy_each_lvl) return;
    SetKills(std::min(number_enemy_killed + value_added, max_enemy_each_lvl));
    if (number_enemy_killed >= max_enemy_each_lvl) SetBossReady(true);
    on_kills_changed.Invoke(number_enemy_killed, max_enemy_each_lvl);
}

// Keeps the field and the user data equal, since InitGame takes its count from the user data.
void GameManager::SetKills(int32_t kills) {
    number_enemy_killed = kills;
    UserData::Instance.number_enemy_killed = kills;  // saved with the next save
}

// The enemy in the slot fights on; the boss comes with the next request ManagerEnemy makes.
void GameManager::EnableBoss() {
    is_enabled_release_boss = true;
    SetBossReady(false);
}

void GameManager::SetBossReady(bool ready) {
    is_boss_ready_ = ready;
    on_boss_ready.Invoke(ready);
}

void GameManager::UpdateNextLevelProcess() {
    UserData::Instance.level_process += 1;
    SetKills(0);
    const int32_t level = UserData::Instance.level_process;
    on_level_changed.Invoke(level);
    on_kills_changed.Invoke(0, max_enemy_each_lvl);
    // Saved after the level is raised and the kills are zeroed, so the save opens the new level
    // with an empty quota.
    SaveGame::Save();
    MessageExtension::EnableLevelUp(level);
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Purchase_Coin_Completed);
    BgManager* bg = BgManager::InstanceAwake();
    // With lastLevel 0 and refreshEachLevel 10, level 9 keeps the landscape and level 10 changes
    // it.
    if (bg && bg->IsLoadReady(level)) landscape_change_ = StartCoroutine(LoadNextBackground());
}

engine::Routine GameManager::LoadNextBackground() {
    ScreenFade* fade = ScreenFade::Current();
    // Leaves before is_ready is cleared, so without a fade the fight goes on in the old landscape.
    if (!fade) co_return;
    is_ready = false;
    is_next_bg_requested_ = false;
    engine::Ref<GameManager> self = this;
    fade->DoBlackScreen([self] {
        if (!self) return;
        if (BgManager* bg = BgManager::InstanceAwake())
            bg->LoadNextBg(UserData::Instance.level_process);
        self->is_next_bg_requested_ = true;
    });
    // Until the black screen has asked for it, IsLoadedBG still speaks of the old landscape.
    while (!(is_next_bg_requested_ && BgManager::IsLoadedBG)) co_await engine::NextFrame{};
    // Looked up again because the fade may have gone during the wait; is_ready is then set
    // directly, or the loop would stay halted.
    if (ScreenFade* shown = ScreenFade::Current())
        shown->DoTransition([self] {
            if (self) self->is_ready = true;
        });
    else
        is_ready = true;
}

void GameManager::RefreshGame(bool is_use_animation) {
    if (!ScreenFade::Current()) return;
    // A landscape change stopped halfway leaves is_ready false; InitGame sets it again once the
    // new hero stands. Stopping the earlier refresh keeps two rebuilds from waiting at once.
    StopCoroutine(landscape_change_);
    StopCoroutine(refresh_);
    refresh_ = StartCoroutine(RefreshAfterDeath(is_use_animation));
}

engine::Routine GameManager::RefreshAfterDeath(bool is_use_animation) {
    if (is_use_animation) co_await engine::Seconds{1};
    ScreenFade* fade = ScreenFade::Current();
    if (!fade) co_return;
    fade->DoTransition(engine::Guarded(this, [](GameManager& self) {
        // Must come before InitGame, which would otherwise carry on from the kills made before the
        // death.
        self.SetKills(0);
        self.InitGame();
    }));
}

void GameManager::RefreshAbility(const ActionEvents::RefreshAbility& event) {
    // Without a hero the event is dropped; InitPlayer sets up the skill values of the next one
    // anyway.
    if (Player* hero = player.get()) hero->RefreshHeroSkillValue(event.ability_id);
}
