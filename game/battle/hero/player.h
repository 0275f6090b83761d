// The hero: his ten class-wide statistics and current health, the equipment and skill
// modifiers on them, his four-state machine, his blows against the enemy and the hits he takes.
// He tells the battle manager what he does through his signals, knowing nothing above him.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/animation/animation.h"
#include "engine/core/callback_chain.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/subscription.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/enemies/i_enemies.h"
#include "game/battle/hud/hp_view.h"
#include "game/core/data/equipment_data.h"
#include "game/core/data/tab_inventory_id.h"
#include "game/core/events/action_events.h"
#include "game/core/rules/character_stat.h"
#include "game/framework/animation/animation_helper.h"
#include "game/framework/pools/pool_enums.h"
#include "game/framework/state_machine.h"

class SoundComponent;
struct PlayerSupportData;

class Player : public engine::Behaviour {
  public:
    enum class PlayerState : int32_t { IDLE = 0, ATTACK = 1, WALK = 2, DIE = 3 };

    // Class-wide: every hero shares them, and they outlive any one hero (the game state's
    // HeroStats).
    static CharacterStat& MIN_DAMAGE;
    static CharacterStat& MAX_DAMAGE;
    static CharacterStat& PHYSIC_DEFENSE;
    static CharacterStat& BLOCK_CHANGE;
    static CharacterStat& CRITICAL_CHANGE;
    static CharacterStat& CRITICAL_DAMAGE;
    static CharacterStat& HP;
    static CharacterStat& SPD;
    static CharacterStat& LEECH_LIFE;
    static CharacterStat& EARN_COIN;
    static float& CURRENT_HP;

    // The slowest pace the hero strikes at, a tenth of the usual one.
    static constexpr float kMinAttackSpeed = 0.1f;
    // SPD's value, never below kMinAttackSpeed: a hero who never strikes would stall the battle.
    static float AttackSpeed();

    // Scene data.
    engine::Ref<AnimationHelper> animation_helper;
    std::string key_idle;
    std::string key_attack;
    std::string key_walk;
    std::string key_die;
    engine::Ref<engine::Animation> animation_source;
    std::string key_get_hit;
    engine::Ref<SoundComponent> sound_move;
    engine::Ref<engine::GameObject> transform_render;
    engine::Ref<engine::SpriteRenderer> sprite_renderer;
    engine::Ref<HpView> hp_bar;
    engine::Ref<engine::GameObject> transformWeapon;
    engine::Ref<engine::GameObject> transformShield;

    std::unique_ptr<StateMachine<Player>> player_state;
    bool is_init_state = false;
    int32_t int_key_idle = 0;
    int32_t int_key_attack = 0;
    int32_t int_key_walk = 0;
    int32_t int_key_die = 0;
    std::string tag_enemy;
    engine::Ref<IEnemies> enemy;
    bool is_ready = false;
    bool is_waiting_enemy = false;
    bool is_init = false;
    const Weapons* weapon_data = nullptr;
    const Shield* shield_data = nullptr;
    const Armor* armor_data = nullptr;
    const Trinket* trinket_data = nullptr;
    std::shared_ptr<engine::Material> material;
    int id_flash = 0;
    bool is_hp_bar_enabled = false;
    bool is_ready_enable_hp_bar = false;
    float time_disable_hp_bar = 3;
    float current_time_disable_hp_bar = 0;

    // Signals up, for the battle manager: he stops for the enemy he met (false) and walks on
    // past the dead (true); he dies; his fall is over (the die clip has ended).
    engine::CallbackChain<bool> on_walk;
    engine::CallbackChain<> on_died;
    engine::CallbackChain<> on_fallen;

    void Init();
    void InitData(const PlayerStats& playerStats);
    void InitHeroSkillValue();
    void RefreshHeroSkillValue(int32_t ability_id);
    void UpdateHeroSkill(int32_t ability_id, float value);
    void UpdateHeroSkill(const PlayerSupportData& data);
    void InitState();
    void Enable();
    void SwitchState(PlayerState state);
    // The state now running; IDLE before the machine exists.
    PlayerState GetCurrentState() const;
    void AddData(TabInventoryId id, int32_t level);

    void DoHit(int32_t damage);
    bool IsEmptyHp() const { return CURRENT_HP <= 0; }
    void DoRecoverHp(float hp_value);
    // One blow against the target, shown (called at the attack's action moment); a target it
    // kills reports its own death.
    void ResolveAttack(IEnemies& target);
    // What a landed blow shows: dmg is the damage before the critical bonus, d after it.
    struct BlowDisplay {
        std::string text;
        PoolEnums::PoolFxId fx = PoolEnums::PoolFxId::None;  // None: no effect
    };
    static BlowDisplay GetBlowDisplay(int32_t dmg, int32_t d);
    // What a heal shows: whole health points, as a blow shows its damage; empty (no number)
    // for a heal below one point, which would otherwise read "+0".
    static std::string GetHealText(float hp_value);

    int32_t GetDamage() const;
    int32_t GetDef() const;
    float GetValueEarnCoin() const;
    engine::Vector3 GetPositionRender() const;
    void ReturnToPool();

    int32_t GetAnimationIdleKey() const { return int_key_idle; }
    int32_t GetAnimationAttackKey() const { return int_key_attack; }
    int32_t GetAnimationWalkKey() const { return int_key_walk; }
    int32_t GetAnimationDieKey() const { return int_key_die; }
    AnimationHelper* GetAnimationHelper() const { return animation_helper.get(); }
    IEnemies* GetTargetEnemy() const { return enemy.get(); }
    void RemoveEnemy() { enemy = nullptr; }
    void PlayMoveSound();
    void StopMoveSound();

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    void OnEquipItem(const ActionEvents::EquipItem& event);
    void RefreshEquipmentVisual(TabInventoryId id);
    void UpdateHpBar();
    void DoFlash();
    void FillHpBar();

    engine::Subscription on_equip_item_;
};
