// The hero's four states on the shared state machine: standing, walking, attacking the enemy
// in contact, and dying.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/subscription.h"
#include "game/battle/hero/player.h"
#include "game/framework/state_machine.h"

class PlayerState : public IState<Player> {
  public:
    PlayerState() = default;
    explicit PlayerState(std::string value) : state(std::move(value)) {}

    std::string state;

    virtual Player::PlayerState Id() const = 0;
};

class PlayerIdle final : public PlayerState {
  public:
    void EnterState() override;
    Player::PlayerState Id() const override { return Player::PlayerState::IDLE; }
};

class PlayerMove final : public PlayerState {
  public:
    void EnterState() override;
    void End() override;
    Player::PlayerState Id() const override { return Player::PlayerState::WALK; }
};

class PlayerAttack final : public PlayerState {
  public:
    engine::Ref<AnimationHelper> animator;  // the body may die before the hero: children go first
    engine::Ref<IEnemies> enemy;

    void EnterState() override;
    void End() override;
    Player::PlayerState Id() const override { return Player::PlayerState::ATTACK; }

  private:
    void OnStartAnimation();
    void OnActionAnimation();
    void OnEndAnimation();

    engine::Subscription on_start_, on_action_, on_end_;
};

class PlayerDie final : public PlayerState {
  public:
    engine::Ref<AnimationHelper> animation;  // a hero destroyed while dying loses his body first

    void EnterState() override;
    void End() override;
    Player::PlayerState Id() const override { return Player::PlayerState::DIE; }

  private:
    void OnEndAnimation();

    engine::Subscription on_end_;
};
