// The enemy's timer, blows, clips, hits and death.
#include "game/battle/enemies/enemy.h"

#include <cstdint>
#include <string>

#include "engine/core/time.h"
#include "game/battle/blow.h"
#include "game/battle/enemies/enemy_scaling.h"
#include "game/battle/hero/player.h"
#include "game/battle/hud/battle_effects.h"
#include "game/battle/hud/fighter_fx.h"
#include "game/core/data/game_config.h"
#include "game/core/data/tag_enum.h"
#include "game/core/rules/currency.h"
#include "game/core/rules/helper_random.h"
#include "game/core/rules/rounding.h"
#include "game/core/texts/app_languages.h"
#include "game/core/wallet/wallet.h"
#include "game/framework/pools/pool_fx.h"
#include "game/kit/counter_positions.h"
#include "game/kit/screen_layout.h"
#include "game/sound/sound_manager.h"

namespace {

// The coins of one drop fly as at most this many pieces.
constexpr int32_t kCoinFlySize = 15;

// Enemies strike no critical blows and leech nothing.
constexpr BlowAttacker kEnemyBlow{};

}  // namespace

// InitParameter is virtual and runs last, so a derived enemy can work out its stats from the
// enemyData stored here.
void Enemy::Init(const EnemyData& data) {
    enemyData = data;
    if (hp_view) {
        hp_view->DoFill(1, false);
        hp_view->Disable();
        hp_view->ReturnHome();
    }
    IdleState();
    InitParameter();
}

// Expects _max_hp to be set already: an override calls ApplyScaledStats first and this version
// afterwards, or the enemy starts with its old hp.
void Enemy::InitParameter() {
    _hp = _max_hp;
    is_attacking = false;
    IsReady = true;
    isTouchPlayer = false;
    time_attack = 0;
    spd = enemyData.SpeedAttack;
    player_tag = TagEnum::GetKey(TagEnum::TagId::Player);
    material = render ? render->material : nullptr;
    id_flash = engine::Shader::PropertyToID(engine::kFlashAmount);
    transform_render = render ? &render->gameObject() : nullptr;
}

void Enemy::ApplyScaledStats(const EnemyStatsBonusLevelUp& bonus, float steps) {
    const GameConfig& config = GameConfig::Instance;
    const int32_t gold = Helper::RandomTwoValue(config.min_gold_drop, config.max_gold_drop);
    // The draw is kept before scaling so that a derived class can compute its own gold from the
    // same number.
    drawn_gold_ = gold;
    const EnemyScaledStats stats = EnemyScaling::Apply(enemyData, bonus, steps, gold);
    _max_hp = stats.max_hp;
    _def = stats.def;
    _min_dmg = stats.min_dmg;
    _max_dmg = stats.max_dmg;
    _gold = stats.gold;
}

void Enemy::ReturnToPool() {
    engine::Destroy(&gameObject());
}

void Enemy::SetPosition(engine::Vector2 position) {
    transform().SetPosition({position.x, position.y, 0});
}

engine::Vector2 Enemy::GetPosition() {
    const engine::Vector3 p = transform().position();
    return {p.x, p.y};
}

engine::Transform& Enemy::GetSceneNode() {
    return transform();
}

engine::Vector3 Enemy::GetPositionRender() {
    return transform_render ? transform_render->transform().position() : transform().position();
}

// Rolled anew on each call. RandomBlowRolls calls it for the damage, so a blow that missed never
// gets here.
int32_t Enemy::GetDamage() const {
    return Helper::RandomFromValueToValue(_min_dmg, _max_dmg);
}

// The timer runs only while the hero is touched and no attack is under way, so spd is the pause
// between the end of one attack and the start of the next. With spd at 1.5, the blow falls in the
// first frame that takes the timer above 1.5 seconds.
void Enemy::Update() {
    if (!isTouchPlayer || is_attacking) return;
    time_attack += engine::Time::deltaTime();
    if (time_attack <= spd) return;
    is_attacking = true;
    time_attack = 0;
    AttackState();
}

void Enemy::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!IsReady || !other.gameObject().CompareTag(player_tag)) return;
    // The tagged collider may sit on a child object, so the Player is looked for upwards from it.
    Player* hero = other.gameObject().GetComponentInParent<Player>();
    if (!hero) return;
    player = hero;
    isTouchPlayer = true;
    if (hp_view && hero->hp_bar) hp_view->StandClearAbove(*hero->hp_bar, ScreenLayout::kHpBarTop);
}

void Enemy::AttackState() {
    Player* hero = player.get();
    // Update has already set is_attacking; it is cleared here because no attack clip will run to
    // clear it.
    if (hero && hero->IsEmptyHp()) {
        is_attacking = false;
        IdleState();
        return;
    }
    // The blow lands as the clip starts, not when it ends. Without a hero the clip and sound still
    // play and the attack ends as usual.
    if (hero) StrikePlayer(*hero);
    PlayAnimation(attack_animation_name, Completion::Bind(this, &Enemy::OnCompletedAttack), true);
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Monster_Attack);
}

void Enemy::StrikePlayer(Player& hero) {
    BattleEffects* effects = BattleEffects::Instance.get();
    const engine::Vector3 p = FighterFx::Scatter(hero.GetPositionRender());
    RandomBlowRolls rolls(*this);
    const Blow blow = ThrowBlow(kEnemyBlow, {hero.GetDef(), Player::BLOCK_CHANGE.Value()}, rolls);
    if (blow.missed) {
        if (effects) effects->InitDamageNumber({p.x, p.y}, AppLanguages::Text_miss_damage);
        return;
    }
    // The hero is hit before the effects are checked, so the damage counts even when there is
    // nothing to draw it.
    hero.DoHit(blow.dealt);
    if (!effects) return;
    if (blow.blocked())
        effects->InitDamageNumber({p.x, p.y}, AppLanguages::Text_block_damage);
    else
        effects->InitDamageNumber({p.x, p.y}, std::to_string(blow.dealt));
    // Unlike the hero's, a blow the defence stopped still shows its effect.
    effects->InitFx(PoolEnums::PoolFxId::fx_hit, p);
}

void Enemy::OnCompletedAttack() {
    is_attacking = false;
    IdleState();
}

void Enemy::IdleState() {
    PlayAnimation(idle_animation_name, {}, false);
}

// A hit during the hit clip does not restart it, since PlayAnimation ignores the name already
// playing, but the flash is triggered each time.
void Enemy::HitState() {
    PlayAnimation(hit_animation_name, Completion::Bind(this, &Enemy::IdleState), true);
    DoFlash();
}

void Enemy::DoHit(int32_t damage) {
    _hp -= damage;
    if (hp_view) {
        // The casts keep the fraction: 30 of 120 hp fills 0.25, where whole-number division would
        // give 0. A maximum of 0 shows an empty bar.
        const float fill = _max_hp != 0 ? static_cast<float>(_hp) / static_cast<float>(_max_hp) : 0;
        hp_view->DoFill(fill, true);
        hp_view->ShowNumbers(_hp, _max_hp);
    }
    // The hit clip must not interrupt an attack: PlayAnimation would stop the attack's routine,
    // OnCompletedAttack would never run and is_attacking would stay true, ending the enemy's
    // blows.
    if (!is_attacking) HitState();
}

void Enemy::DoDie() {
    if (BattleEffects* effects = BattleEffects::Instance.get())
        effects->InitFx(PoolEnums::PoolFxId::fx_smoke, GetPositionRender());
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Dead);
    // Comes last, so the smoke has its position before any listener acts on the enemy.
    on_died.Invoke(*this);
}

void Enemy::DropGold() {
    const float earn = player ? player->GetValueEarnCoin() : 0.0f;
    // The hero's bonus is a share added on top: 0.5 with 40 gold gives 60. It is written back to
    // _gold, so a second call would add the bonus to the raised sum and pay again.
    _gold += CutToInt(static_cast<double>(earn * static_cast<float>(_gold)));
    engine::Vector3 from = transform().position();
    from.z = 0;
    // Saved with the next periodic save; the counter counts up as the coins land.
    Wallet::Grant({.currency = Currency::CurrencyId::Coins,
                   .amount = _gold,
                   .from = from,
                   .icons = kCoinFlySize,
                   .save = false,
                   .unflown = Wallet::Unflown::Nothing});
}

void Enemy::PlayAnimation(std::string_view animation_name, Completion OnCompleted,
                          bool is_check_end_animation) {
    // A repeated request is dropped together with its OnCompleted.
    if (animation_name == last_animation_play) return;
    // The interrupted clip's completion never runs, so any state it was to reset must be handled
    // by whoever interrupts it.
    StopCoroutine(handle_animation);
    // The name is copied into a string because the routine can outlive the text behind the view.
    handle_animation = StartCoroutine(
        AnimationRoutine(std::string(animation_name), OnCompleted, is_check_end_animation));
}

engine::Routine Enemy::AnimationRoutine(std::string animation_name, Completion OnCompleted,
                                        bool is_check_end_animation) {
    last_animation_play = animation_name;
    float length = 0;
    if (animation_source) {
        animation_source->Play(animation_name);
        if (auto clip = animation_source->GetClip(animation_name)) length = clip->length();
    }
    // Without a source or clip the length is 0, so the completion still runs. Idle does not wait
    // at all, which frees its name at once for the next request.
    if (is_check_end_animation) co_await engine::Seconds{length};
    // Cleared before the callback, which may itself call PlayAnimation, even for the clip that has
    // just ended.
    last_animation_play.clear();
    if (OnCompleted) OnCompleted();
}

void Enemy::DoFlash() {
    FighterFx::Flash(material, id_flash);
}
