/*
 * Turns calls from enemy code into named parameters of the animation controller, so the names here
 * must match the controller's. Lasting conditions are flags that hold until they are set again,
 * while single moments such as a shot or a hit are triggers that nothing here switches off.
 */
#include "characters/enemies/base/EnemyAnimator.h"

#include "platform/animation/Animator.h"

namespace quietus {

EnemyAnimator::EnemyAnimator(Animator& animator) : _animator(animator) {}

bool EnemyAnimator::ActivateLayerWithName(std::string_view layerName) {
    // If no layer matches, all of them end up with no weight and the result is false.
    bool isFound = false;
    for (int layer = 0; layer < _animator->LayerCount(); ++layer) {
        const bool isIt = _animator->LayerName(layer) == layerName;
        _animator->SetLayerWeight(layer, isIt ? 1.f : 0.f);
        isFound = isFound || isIt;
    }
    return isFound;
}

void EnemyAnimator::SetPose(EnemyPose pose) {
    // All four flags are written each time, so the previous pose is cleared too. Stand matches
    // none of them and leaves all four off.
    SetWalking(pose == EnemyPose::Walk);
    SetRunning(pose == EnemyPose::Run);
    SetShooting(pose == EnemyPose::Shoot);
    SetLookout(pose == EnemyPose::Lookout);
}

void EnemyAnimator::Push(bool enabled) {
    // The trigger starts the push and the flag sustains it, so ending a push only clears the flag.
    if (enabled) {
        _animator->SetTrigger("Push");
    }
    _animator->SetBool("IsPushing", enabled);
}

void EnemyAnimator::Kill() {
    // Clears walking, running, shooting and lookout first, so that none of them stays set beside
    // the death flag.
    SetPose(EnemyPose::Stand);
    _animator->SetBool("IsDead", true);
}

void EnemyAnimator::SetWalking(bool value) {
    _animator->SetBool("IsWalking", value);
}

void EnemyAnimator::SetRunning(bool value) {
    _animator->SetBool("IsRunning", value);
}

void EnemyAnimator::SetShooting(bool value) {
    _animator->SetBool("IsShooting", value);
}

void EnemyAnimator::SetLookout(bool value) {
    _animator->SetBool("IsLookout", value);
}

void EnemyAnimator::SetIsHiding(bool value) {
    _animator->SetBool("IsHiding", value);
}

void EnemyAnimator::SetPlayedDeathAnimation(bool value) {
    _animator->SetBool("IsPlayedDeathAnimation", value);
}

void EnemyAnimator::SetDragging(bool value) {
    _animator->SetBool("IsDragging", value);
}

void EnemyAnimator::SetCarryingAnimation(bool value) {
    _animator->SetBool("IsCarrying", value);
}

void EnemyAnimator::SetFlyingAwayBalloons(bool value) {
    _animator->SetBool("IsBalloonsFlying", value);
}

void EnemyAnimator::Shot() {
    _animator->SetTrigger("ShotTrigger");
}

void EnemyAnimator::Impact() {
    _animator->SetTrigger("ImpactTrigger");
}

void EnemyAnimator::Scream() {
    _animator->SetTrigger("ScreamTrigger");
}

void EnemyAnimator::TriggerDrink() {
    _animator->SetTrigger("DrinkTrigger");
}

void EnemyAnimator::SetAnimationsSpeedMultiplier(float value) {
    _animator->SetFloat("AnimationSpeedMultiplier", value);
}

void EnemyAnimator::SetIdleAnimationSpeed(float value) {
    _animator->SetFloat("IdleAnimationSpeed", value);
}

} // namespace quietus
