// What each of the hero's states does on entry, on exit and on its animation events.
#include "game/battle/hero/player_state.h"

#include "game/kit/messages/message_extension.h"
#include "game/sound/sound_manager.h"

namespace {

// A state is no engine object: its subscriptions are its own members, so they end with it.
template <class State>
engine::Callback<> Handler(State* state, void (State::*method)()) {
    return engine::Callback<>::Unguarded(state, method);
}

void PlayOn(Player& hero, int32_t hash) {
    if (AnimationHelper* helper = hero.GetAnimationHelper()) helper->PlayAnimation(hash, 0);
}

}  // namespace

void PlayerIdle::EnterState() {
    PlayOn(*param, param->GetAnimationIdleKey());
}

void PlayerMove::EnterState() {
    param->PlayMoveSound();
    PlayOn(*param, param->GetAnimationWalkKey());
}

void PlayerMove::End() {
    param->StopMoveSound();
}

void PlayerAttack::EnterState() {
    animator = param->GetAnimationHelper();
    if (animator) {
        animator->SetSpeed(Player::AttackSpeed());
        on_start_ =
            animator->OnStartAnimation.Subscribe(Handler(this, &PlayerAttack::OnStartAnimation));
        on_action_ =
            animator->OnActionAnimation.Subscribe(Handler(this, &PlayerAttack::OnActionAnimation));
        on_end_ = animator->OnEndAnimation.Subscribe(Handler(this, &PlayerAttack::OnEndAnimation));
    }
    enemy = param->GetTargetEnemy();
    PlayOn(*param, param->GetAnimationAttackKey());
}

void PlayerAttack::End() {
    on_start_ = {};
    on_action_ = {};
    on_end_ = {};
    if (!animator) return;
    animator->SetSpeed(1);
    animator = nullptr;
}

void PlayerAttack::OnStartAnimation() {
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Sword_Woosh);
}

void PlayerAttack::OnActionAnimation() {
    if (IEnemies* target = enemy.get()) param->ResolveAttack(*target);
}

void PlayerAttack::OnEndAnimation() {
    // A target the battle manager already removed is dead too.
    const IEnemies* target = enemy.get();
    if (target && !target->IsEmptyHP()) return;
    param->on_walk.Invoke(true);
    param->SwitchState(Player::PlayerState::WALK);
}

void PlayerDie::EnterState() {
    animation = param->GetAnimationHelper();
    if (animation)
        on_end_ = animation->OnEndAnimation.Subscribe(Handler(this, &PlayerDie::OnEndAnimation));
    PlayOn(*param, param->GetAnimationDieKey());
    // Said as the hero falls, before the interstitial that may follow a second later.
    MessageExtension::MessageHeroFell();
}

void PlayerDie::End() {
    on_end_ = {};
    animation = nullptr;
}

void PlayerDie::OnEndAnimation() {
    param->on_fallen.Invoke();
}
