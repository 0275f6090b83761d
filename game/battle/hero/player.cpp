// The hero's set-up, statistics, equipment visuals, per-frame steps, blows and hits.
#include "game/battle/hero/player.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "game/battle/blow.h"
#include "game/battle/hero/player_equipment.h"
#include "game/battle/hero/player_state.h"
#include "game/battle/hud/battle_effects.h"
#include "game/battle/hud/fighter_fx.h"
#include "game/battle/loop/game_bundle.h"
#include "game/core/data/tag_enum.h"
#include "game/core/events/action_events.h"
#include "game/core/flow/app_manager.h"
#include "game/core/flow/template_loader.h"
#include "game/core/rules/helper_random.h"
#include "game/core/rules/rebirth_bonus.h"
#include "game/core/rules/rounding.h"
#include "game/core/save/user_data.h"
#include "game/core/state/contains.h"
#include "game/core/state/game_state.h"
#include "game/core/texts/app_languages.h"
#include "game/core/texts/text_format.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/sound/sound_component.h"
#include "game/sound/sound_manager.h"

// Drives the hero through a state machine, with statistics that live in the shared game state
// rather than in the object. InitData lays base values and then equipment modifiers, while
// InitState builds the machine that SwitchState, Update and LateUpdate need. Touching an enemy
// stores it as the target, a later Update switches to the attack state, and ResolveAttack settles
// a blow on it. Hits lower CURRENT_HP and request the health bar, which UpdateHpBar shows and then
// hides after a countdown.
CharacterStat& Player::MIN_DAMAGE = game_state.hero.MIN_DAMAGE;
CharacterStat& Player::MAX_DAMAGE = game_state.hero.MAX_DAMAGE;
CharacterStat& Player::PHYSIC_DEFENSE = game_state.hero.PHYSIC_DEFENSE;
CharacterStat& Player::BLOCK_CHANGE = game_state.hero.BLOCK_CHANGE;
CharacterStat& Player::CRITICAL_CHANGE = game_state.hero.CRITICAL_CHANGE;
CharacterStat& Player::CRITICAL_DAMAGE = game_state.hero.CRITICAL_DAMAGE;
CharacterStat& Player::HP = game_state.hero.HP;
CharacterStat& Player::SPD = game_state.hero.SPD;
CharacterStat& Player::LEECH_LIFE = game_state.hero.LEECH_LIFE;
CharacterStat& Player::EARN_COIN = game_state.hero.EARN_COIN;
// A reference like the stats above: writing it changes game_state itself, so the value outlasts
// this hero object.
float& Player::CURRENT_HP = game_state.hero.CURRENT_HP;

void Player::Awake() {
    on_equip_item_ = ActionExtension::RegisterActionEvent(this, &Player::OnEquipItem);
    // No event announces items that were equipped earlier, so both hands are first filled from the
    // save.
    RefreshEquipmentVisual(TabInventoryId::Shield);
    RefreshEquipmentVisual(TabInventoryId::Weapons);
}

void Player::OnDestroy() {
    // Lets the running state drop its animation subscriptions before the helper outlives us.
    if (player_state && player_state->GetCurrentState()) player_state->GetCurrentState()->End();
}

void Player::OnEquipItem(const ActionEvents::EquipItem& event) {
    RefreshEquipmentVisual(event.slot);
}

void Player::RefreshEquipmentVisual(TabInventoryId id) {
    engine::GameObject* parent = nullptr;
    const engine::AssetReference* reference = nullptr;
    const int32_t level = UserData::Instance.GetEquippedLevel(id);
    GameBundle* bundle = GameBundle::InstanceAwake();
    if (id == TabInventoryId::Weapons) {
        parent = transformWeapon.get();
        if (bundle) reference = bundle->GetReferenceWeapon(level);
    } else if (id == TabInventoryId::Shield) {
        parent = transformShield.get();
        if (bundle) reference = bundle->GetReferenceShield(level);
    }
    // Armor and trinkets have no hand, so their events end here, as does a hand the scene has not
    // set.
    if (!parent) return;
    // The old item goes before the reference is checked, so a level without a reference leaves the
    // hand empty.
    for (const auto& child : parent->children()) engine::Destroy(child.get());
    if (!reference) return;
    // A later change of the same slot may overtake this load: a stale copy goes at once.
    TemplateLoader::LoadTemplate(reference, &parent->transform(),
                                 [id, level](engine::GameObject* copy) {
                                     // If level 3 replaces level 2 before the first load ends, the
                                     // level 2 copy finds 3 in the save and is destroyed. The
                                     // check reads the save and captures no hero, so it does not
                                     // depend on this object still existing.
                                     if (copy && UserData::Instance.GetEquippedLevel(id) != level)
                                         engine::Destroy(copy);
                                 });
}

void Player::Init() {
    // The hashes, tag, material and flash id are looked up once; the lines after this block run on
    // every call.
    if (!is_init) {
        int_key_idle = engine::Animator::StringToHash(key_idle);
        int_key_attack = engine::Animator::StringToHash(key_attack);
        int_key_walk = engine::Animator::StringToHash(key_walk);
        int_key_die = engine::Animator::StringToHash(key_die);
        tag_enemy = TagEnum::GetKey(TagEnum::TagId::Enemy);
        material = sprite_renderer ? sprite_renderer->material : nullptr;
        id_flash = engine::Shader::PropertyToID(engine::kFlashAmount);
        // How long the bar stays up after the latest hit, counted down with deltaTime in
        // UpdateHpBar.
        time_disable_hp_bar = 3;
        is_init = true;
    }
    is_ready = true;
    is_waiting_enemy = true;
    // Update attacks when the waiting flag and the target are both set, so an old target must not
    // survive a new set-up.
    enemy = nullptr;
}

void Player::InitData(const PlayerStats& playerStats) {
    // The stats outlive the hero object, so what an earlier set-up left on them has to go before
    // new values are laid.
    for (CharacterStat* stat : PlayerEquipment::AllStats()) stat->Clear();
    MIN_DAMAGE.BaseValue = static_cast<float>(playerStats.min_dmg);
    MAX_DAMAGE.BaseValue = static_cast<float>(playerStats.max_dmg);
    PHYSIC_DEFENSE.BaseValue = static_cast<float>(playerStats.def);
    BLOCK_CHANGE.BaseValue = playerStats.block_change;
    CRITICAL_CHANGE.BaseValue = playerStats.crit_rate;
    CRITICAL_DAMAGE.BaseValue = playerStats.crit_damage;
    HP.BaseValue = playerStats.hp;
    SPD.BaseValue = playerStats.spd;
    LEECH_LIFE.BaseValue = playerStats.leech_life;
    // Not taken from playerStats: the coin bonus starts at nothing and comes from modifiers alone.
    EARN_COIN.BaseValue = 0;

    const UserData& data = UserData::Instance;
    // The records are kept in members because AddData needs them later to take off what was added
    // here.
    weapon_data = AppManager::GetDataWeapons(data.weapon_equipment_char_level);
    shield_data = AppManager::GetShieldData(data.shield_equipment_char_level);
    trinket_data = AppManager::GetTrinketData(data.trinket_equipment_char_level);
    armor_data = AppManager::GetDataArmor(data.armor_equipment_char_level);
    PlayerEquipment::AddModifiers(armor_data);
    PlayerEquipment::AddModifiers(shield_data);
    PlayerEquipment::AddModifiers(trinket_data);
    PlayerEquipment::AddModifiers(weapon_data);

    // Read after the modifiers, so the hero starts with any health the equipment gives.
    CURRENT_HP = HP.Value();
    if (hp_bar) {
        hp_bar->DoFill(1, false);
        hp_bar->Disable();
    }
    is_hp_bar_enabled = false;
}

void Player::AddData(TabInventoryId id, int32_t level) {
    // A bigger maximum from the new item does not heal: CURRENT_HP stays as it is.
    switch (id) {
        case TabInventoryId::Weapons:
            // The member is what tells which modifiers to take off, so removal comes before it is
            // overwritten. In the other order the new item's modifiers would be removed and the
            // old ones would stay. The other slots follow the same three steps.
            PlayerEquipment::RemoveModifiers(weapon_data);
            weapon_data = AppManager::GetDataWeapons(level);
            PlayerEquipment::AddModifiers(weapon_data);
            break;
        case TabInventoryId::Armor:
            PlayerEquipment::RemoveModifiers(armor_data);
            armor_data = AppManager::GetDataArmor(level);
            PlayerEquipment::AddModifiers(armor_data);
            break;
        case TabInventoryId::Shield:
            PlayerEquipment::RemoveModifiers(shield_data);
            shield_data = AppManager::GetShieldData(level);
            PlayerEquipment::AddModifiers(shield_data);
            break;
        case TabInventoryId::Trinket:
            PlayerEquipment::RemoveModifiers(trinket_data);
            trinket_data = AppManager::GetTrinketData(level);
            PlayerEquipment::AddModifiers(trinket_data);
            break;
        case TabInventoryId::None:
            break;
    }
}

void Player::UpdateHeroSkill(int32_t ability_id, float value) {
    // Ids outside 1 to 7 are dropped without a sign to the caller.
    if (ability_id < 1 || ability_id > 7) return;
    PlayerEquipment::ApplySkill(ability_id, value);
}

void Player::UpdateHeroSkill(const PlayerSupportData& data) {
    UpdateHeroSkill(data.id, data.value);
}

// InitData clears the stats and applies no skills, so this belongs after it.
void Player::InitHeroSkillValue() {
    const UserData& data = UserData::Instance;
    for (int32_t index = 0; index < data.GetSizeHeroSkill(); ++index) {
        const PlayerSupportData* record = data.GetSkill(index);
        // The first index without a record ends the loop, so later entries are not applied.
        if (!record) break;
        UpdateHeroSkill(*record);
    }
}

void Player::RefreshHeroSkillValue(int32_t ability_id) {
    // The value comes from the save, so the save must hold the new one before this is called.
    UpdateHeroSkill(ability_id, UserData::Instance.GetValueSkill(ability_id));
}

void Player::InitState() {
    // A repeated call keeps the existing machine along with its current state.
    if (is_init_state) return;
    player_state = std::make_unique<StateMachine<Player>>(this);
    player_state->AddState(std::make_shared<PlayerIdle>());
    player_state->AddState(std::make_shared<PlayerMove>());
    player_state->AddState(std::make_shared<PlayerAttack>());
    player_state->AddState(std::make_shared<PlayerDie>());
    is_init_state = true;
}

void Player::Enable() {
    // Activation comes first, so the idle state begins on an active object.
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    if (player_state) player_state->ChangeState<PlayerIdle>();
}

void Player::SwitchState(PlayerState state) {
    // Before InitState a request is dropped whole: even DIE then does not invoke on_died.
    if (!player_state) return;
    switch (state) {
        case PlayerState::IDLE:
            player_state->ChangeState<PlayerIdle>();
            break;
        case PlayerState::ATTACK:
            player_state->ChangeState<PlayerAttack>();
            break;
        case PlayerState::WALK:
            player_state->ChangeState<PlayerMove>();
            break;
        case PlayerState::DIE:
            // Every request starts it again, as every death does.
            on_died.Invoke();
            // Comes after on_died, so a listener asking GetCurrentState still sees the state in
            // which the hero died.
            player_state->ChangeState<PlayerDie>();
            break;
    }
}

Player::PlayerState Player::GetCurrentState() const {
    const auto* current = player_state ? player_state->GetCurrentState() : nullptr;
    // The cast is unchecked and relies on the states added in InitState deriving from the global
    // PlayerState class; the leading colons tell it from the nested enum. Having no machine or no
    // state reads as IDLE.
    return current ? static_cast<const ::PlayerState*>(current)->Id() : PlayerState::IDLE;
}

void Player::Update() {
    if (player_state) player_state->UpdateMachine();
    // The state machine runs even before Init; the bar and the enemy check wait for it.
    if (!is_ready) return;
    UpdateHpBar();
    if (is_waiting_enemy && enemy) {
        SwitchState(PlayerState::ATTACK);
        // Dropping the flag makes one contact request the attack once instead of on each frame.
        // OnTriggerEnter2D and Init raise it again.
        is_waiting_enemy = false;
    }
}

void Player::LateUpdate() {
    if (player_state) player_state->AfterUpdateMachine();
}

void Player::UpdateHpBar() {
    // A request on a hidden bar shows it in one frame and loads the countdown in the next. With a
    // time of 3 and frames of 0.5, the bar goes on the sixth countdown frame. A request while it
    // is shown reloads the full time.
    if (is_hp_bar_enabled) {
        if (is_ready_enable_hp_bar) {
            current_time_disable_hp_bar = time_disable_hp_bar;
            is_ready_enable_hp_bar = false;
        }
        current_time_disable_hp_bar -= engine::Time::deltaTime();
        if (current_time_disable_hp_bar <= 0) {
            if (hp_bar) hp_bar->Disable();
            is_hp_bar_enabled = false;
        }
    } else if (is_ready_enable_hp_bar) {
        // The request stays pending, so the countdown starts on the next frame.
        if (hp_bar) hp_bar->Enable();
        is_hp_bar_enabled = true;
        FillHpBar();
    }
}

void Player::FillHpBar() {
    if (!hp_bar) return;
    const float max_hp = HP.Value();
    // A maximum of 0 gives an empty bar instead of a division by zero; 30 of 120 fills a quarter.
    hp_bar->DoFill(max_hp > 0 ? CURRENT_HP / max_hp : 0, true);
    hp_bar->ShowNumbers(CURRENT_HP, max_hp);
}

void Player::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(tag_enemy)) return;
    // The collider may sit on a child object, so the enemy component is also searched for up the
    // parents.
    IEnemies* touched = other.gameObject().GetComponentInParent<IEnemies>();
    if (!touched) return;
    // A new contact replaces the current target. The attack itself starts in Update, not inside
    // this physics callback.
    enemy = touched;
    is_waiting_enemy = true;
    on_walk.Invoke(false);
}

// `dmg` is the damage before a critical and `d` what was dealt; a difference between them marks
// the critical. So 0 shows the block text, 10 and 10 show "10" with the plain effect, and 10 and
// 15 show the critical text with 15.
Player::BlowDisplay Player::GetBlowDisplay(int32_t dmg, int32_t d) {
    if (dmg == 0) return {std::string(AppLanguages::Text_block_damage), PoolEnums::PoolFxId::None};
    if (d == dmg) return {std::to_string(d), PoolEnums::PoolFxId::fx_hit};
    return {TextFormat::Format(AppLanguages::Text_critical_damage, d),
            PoolEnums::PoolFxId::fx_hit_critical};
}

std::string Player::GetHealText(float hp_value) {
    const int32_t whole = CutToInt(hp_value);
    // A heal that cuts to less than 1 gives an empty text, which DoRecoverHp takes as nothing to
    // show; 12 gives "+12".
    return whole >= 1 ? "+" + std::to_string(whole) : std::string();
}

void Player::ResolveAttack(IEnemies& target) {
    BattleEffects* effects = BattleEffects::Instance.get();
    // Taken before the blow, so placing the number does not depend on the target after DoDie.
    const engine::Vector3 p = FighterFx::Scatter(target.GetPositionRender());
    const BlowAttacker attacker{CRITICAL_CHANGE.Value(), CRITICAL_DAMAGE.Value(),
                                LEECH_LIFE.Value(), true, Contains::is_never_miss};
    RandomBlowRolls rolls(*this);
    const Blow blow = ThrowBlow(attacker, {target.GetDef(), target.GetBlockChange()}, rolls);
    // A miss ends the blow here: no leech, no hit and no body sound, and the target stays.
    if (blow.missed) {
        if (effects) effects->InitDamageNumber({p.x, p.y}, AppLanguages::Text_miss_damage);
        return;
    }
    DoRecoverHp(blow.leech);
    target.DoHit(blow.dealt);
    // Death is settled by the striker. The pointer is cleared with it, so Update cannot start an
    // attack on a dead target.
    if (target.IsEmptyHP()) {
        target.DoDie();
        enemy = nullptr;
    }
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Hit_Body);
    const BlowDisplay shown = GetBlowDisplay(blow.damage, blow.dealt);
    // Without the effects object only the number and the flash of the blow are lost; damage, leech
    // and death are already settled.
    if (!effects) return;
    effects->InitDamageNumber({p.x, p.y}, shown.text);
    if (shown.fx != PoolEnums::PoolFxId::None) effects->InitFx(shown.fx, p);
}

int32_t Player::GetDamage() const {
    const int32_t roll =
        Helper::RandomFromValueToValue(CutToInt(MIN_DAMAGE.Value()), CutToInt(MAX_DAMAGE.Value()));
    const float rebirth = 1 + RebirthBonus::Share(UserData::Instance);
    // Cut once, after both factors, so no fraction is lost between them: a roll of 20 with a boost
    // of 1.5 and a rebirth share of 0.5 gives 20 x 1.5 x 1.5 = 45.
    return CutToInt(static_cast<float>(roll) * Contains::value_boost_dmg * rebirth);
}

int32_t Player::GetDef() const {
    return CutToInt(PHYSIC_DEFENSE.Value() * Contains::value_boost_def);
}

float Player::AttackSpeed() {
    // Written as "not above" so that NaN also takes the floor.
    const float speed = SPD.Value();
    return !(speed > kMinAttackSpeed) ? kMinAttackSpeed : speed;
}

float Player::GetValueEarnCoin() const {
    // The shares add up here, unlike the factors in GetDamage: 0.2, 0.5 and 0.1 give 0.8.
    return EARN_COIN.Value() + Contains::value_boost_gold + RebirthBonus::Share(UserData::Instance);
}

engine::Vector3 Player::GetPositionRender() const {
    // Falls back to the root's position when no drawn body is set.
    return transform_render ? transform_render->transform().position() : transform().position();
}

void Player::DoHit(int32_t damage) {
    // Kept as the upper limit: from 50, a damage of -10 would give 60 and is held at 50, while 70
    // would give -20 and is raised to 0.
    const float old_hp = CURRENT_HP;
    // A negative hit never heals.
    CURRENT_HP = std::max(0.0f, std::min(old_hp - static_cast<float>(damage), old_hp));
    if (animation_source) animation_source->Play(key_get_hit);
    DoFlash();
    // Tests the health itself, not the moment it reaches zero, so another hit at zero requests DIE
    // again.
    if (CURRENT_HP <= 0) SwitchState(PlayerState::DIE);
    // Only a request: UpdateHpBar shows the bar or restarts its countdown. The fill is updated at
    // once, for a bar already on screen.
    is_ready_enable_hp_bar = true;
    FillHpBar();
}

void Player::DoRecoverHp(float hp_value) {
    const float max_hp = HP.Value();
    if (hp_value <= 0 || CURRENT_HP >= max_hp) return;
    // Capped at the maximum: 95 plus 10 of 100 gives 100. The floating text is made from the whole
    // heal, so it still reads "+10".
    CURRENT_HP = std::min(CURRENT_HP + hp_value, max_hp);
    if (hp_bar && hp_bar->is_enabled_hp_bar) FillHpBar();  // a shown bar says the truth
    BattleEffects* effects = BattleEffects::Instance.get();
    if (const std::string shown = GetHealText(hp_value); effects && !shown.empty()) {
        const engine::Vector3 p = FighterFx::Scatter(GetPositionRender());
        effects->InitHpNumber({p.x, p.y}, shown);
    }
}

void Player::DoFlash() {
    FighterFx::Flash(material, id_flash);
}

void Player::ReturnToPool() {
    // Destroys the object instead of keeping it for reuse; the stats stay in game_state.
    engine::Destroy(&gameObject());
}

void Player::PlayMoveSound() {
    // The sound component is optional: without it the hero walks silently.
    if (sound_move) sound_move->PlaySound(true);
}

void Player::StopMoveSound() {
    if (sound_move) sound_move->StopSound();
}
