// What each of the hero's states does on entry, on exit and on its animation events.
#include "game/battle/hero/player_state.h"

#include "game/battle/enemies/enemy.h"
#include "game/battle/loop/game_manager.h"
#include "game/framework/sound/sound_manager.h"

namespace {

using Handler = Callback<>;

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
        animator->SetSpeed(Player::SPD.Value());
        animator->OnStartAnimation.Add(Handler::Bind(this, &PlayerAttack::OnStartAnimation));
        animator->OnActionAnimation.Add(Handler::Bind(this, &PlayerAttack::OnActionAnimation));
        animator->OnEndAnimation.Add(Handler::Bind(this, &PlayerAttack::OnEndAnimation));
    }
    enemy = param->GetTargetEnemy();
    PlayOn(*param, param->GetAnimationAttackKey());
}

void PlayerAttack::End() {
    if (!animator) return;
    animator->OnStartAnimation.Remove(Handler::Bind(this, &PlayerAttack::OnStartAnimation));
    animator->OnActionAnimation.Remove(Handler::Bind(this, &PlayerAttack::OnActionAnimation));
    animator->OnEndAnimation.Remove(Handler::Bind(this, &PlayerAttack::OnEndAnimation));
    animator->SetSpeed(1);
    animator = nullptr;
}

void PlayerAttack::OnStartAnimation() {
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Sword_Woosh);
}

void PlayerAttack::OnActionAnimation() {
    if (Enemy* target = enemy.get()) param->ResolveAttack(*target);
}

void PlayerAttack::OnEndAnimation() {
    // A target the battle manager already removed is dead too.
    const Enemy* target = enemy.get();
    if (target && !target->IsEmptyHP()) return;
    if (GameManager* manager = GameManager::Instance.get()) manager->SetStateMove(true);
    param->SwitchState(Player::PlayerState::WALK);
}

void PlayerDie::EnterState() {
    animation = param->GetAnimationHelper();
    if (animation) animation->OnEndAnimation.Add(Handler::Bind(this, &PlayerDie::OnEndAnimation));
    PlayOn(*param, param->GetAnimationDieKey());
}

void PlayerDie::End() {
    if (animation)
        animation->OnEndAnimation.Remove(Handler::Bind(this, &PlayerDie::OnEndAnimation));
    animation = nullptr;
}

void PlayerDie::OnEndAnimation() {
    if (GameManager* manager = GameManager::Instance.get()) manager->RefreshGame(true);
}
