// The common part of every enemy: its numbers, its own attack timer against the hero, taking
// blows, its clips and its death, which it reports. Normal enemies and bosses differ in scaling
// and coin drops.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animation.h"
#include "engine/core/callback.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "game/battle/enemies/i_enemies.h"
#include "game/battle/hud/hp_view.h"

class Player;

class Enemy : public IEnemies {
  public:
    // Scene data.
    engine::Ref<engine::SpriteRenderer> render;
    engine::Ref<HpView> hp_view;
    engine::Ref<engine::Animation> animation_source;
    std::string idle_animation_name;
    std::string hit_animation_name;
    std::string attack_animation_name;

    int32_t _max_hp = 0;
    int32_t _hp = 0;
    int32_t _min_dmg = 0;
    int32_t _max_dmg = 0;
    int32_t _def = 0;
    int32_t _gold = 0;
    std::string last_animation_play;
    engine::RoutineHandle handle_animation;
    std::shared_ptr<engine::Material> material;
    int id_flash = 0;
    engine::Ref<engine::GameObject> transform_render;
    float time_attack = 0;
    float spd = 0;
    bool IsReady = false;
    bool isTouchPlayer = false;
    bool is_attacking = false;
    std::string player_tag;
    engine::Ref<Player> player;
    EnemyData enemyData;

    // IEnemies
    void Init(const EnemyData& data) override;
    void ReturnToPool() override;
    void SetPosition(engine::Vector2 position) override;
    engine::Vector2 GetPosition() override;
    engine::Transform& GetSceneNode() override;

    bool IsBoss() const override { return false; }
    int32_t GetDef() const override { return _def; }
    float GetBlockChange() const override { return enemyData.BlockChance; }
    engine::Vector3 GetPositionRender() override;
    void DoHit(int32_t damage) override;
    bool IsEmptyHP() const override { return _hp <= 0; }
    // The smoke and the sound, then the report; a subclass drops its coins first.
    void DoDie() override;

    virtual void InitParameter();
    int32_t GetDamage() const;

    void IdleState();
    void HitState();
    void AttackState();
    void OnCompletedAttack();

  protected:
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Adds the coins (and the hero's coin bonus) to the save and flies them to the counter.
    void DropGold();
    // Shared by normal enemies and bosses: the record's numbers grown by `steps` level steps.
    void ApplyScaledStats(const EnemyStatsBonusLevelUp& bonus, float steps);
    // The coins drawn for this enemy before any growth (one of the two configured amounts).
    int32_t drawn_gold_ = 0;

  private:
    using Completion = engine::Callback<>;
    void PlayAnimation(std::string_view animation_name, Completion OnCompleted,
                       bool is_check_end_animation);
    engine::Routine AnimationRoutine(std::string animation_name, Completion OnCompleted,
                                     bool is_check_end_animation);
    void DoFlash();
    void StrikePlayer(Player& hero);
};
