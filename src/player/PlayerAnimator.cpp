/*
 * Passes the player's state on to the animator as parameters and triggers, and fades the attack
 * layer in and out. Setters only choose the layer's target weight; Update has to run each frame to
 * move the weight there. Without an animator nothing is sent.
 */
#include "player/PlayerAnimator.h"

#include "platform/animation/Animator.h"
#include "platform/math/Random.h"
#include "platform/time/Time.h"

namespace quietus {
namespace {

constexpr int kAttackLayer = 1;
constexpr int kAttackVariants = 2;
// Per second.
constexpr float kAttackFadeInRate = 8.f;
constexpr float kAttackFadeOutRate = 4.f;
constexpr float kMagnitudeFallRate = 4.f;

} // namespace

void PlayerAnimator::Update() {
    if (_animator) {
        const float weight = _animator->LayerWeight(kAttackLayer);
        const float rate = _targetTopWeight < weight ? kAttackFadeOutRate : kAttackFadeInRate;
        // Each frame closes a share of the remaining gap, so the fade slows as it nears the
        // target. At 60 frames a second, fading in covers 8 / 60, about 13 percent, per frame.
        _animator->SetLayerWeight(kAttackLayer, Lerp(weight, _targetTopWeight, rate * Time::DeltaTime()));
    }
}

void PlayerAnimator::SetDead(bool value) {
    Set("IsDead", value);
    // Death also lowers the attack layer, so an attack under way fades out.
    SetTopLayerActive(false);
}

void PlayerAnimator::SetMovementMagnitude(float magnitude) {
    if (_animator) {
        const float current = _animator->GetFloat("MovementMagnitude");
        // Rises at once but falls gradually, so a brief stop does not snap the movement to rest.
        Set("MovementMagnitude",
            magnitude > current ? magnitude : Lerp(current, magnitude, kMagnitudeFallRate * Time::DeltaTime()));
    }
}

void PlayerAnimator::SetMovementAnimationSpeedMultiplier(float multiplier) {
    _defaultMovementAnimationSpeedMultiplier = _movementSpeedAnimationReduction * multiplier;
    Set("MovementAnimationSpeedMultiplier", multiplier);
}

void PlayerAnimator::AddMovementAnimationSpeedMultiplier(float factor) {
    Set("MovementAnimationSpeedMultiplier",
        _defaultMovementAnimationSpeedMultiplier * _movementSpeedAnimationReduction * factor);
}

void PlayerAnimator::TriggerFinishingAttack() {
    // Chosen before the trigger fires, so the attack starts with its new variant.
    PickAttackVariant();
    Fire("FinishingAttackTrigger");
}

void PlayerAnimator::SetMeleeAttacking(bool value) {
    // Repeating the same value does nothing, so a caller may set it every frame without changing
    // the variant in mid-attack.
    if (!_animator || _animator->GetBool("IsMeleeAttacking") == value) {
        return;
    }
    if (value) {
        PickAttackVariant();
    }
    Set("IsMeleeAttacking", value);
}

void PlayerAnimator::SetAttacking(bool value) {
    SetTopLayerActive(value);
    SetMeleeAttacking(value);
}

void PlayerAnimator::Set(std::string_view parameter, double value) {
    if (_animator) {
        // Flags travel as numbers too, with true as 1.
        _animator->SetFloat(parameter, static_cast<float>(value));
    }
}

void PlayerAnimator::Fire(std::string_view trigger) {
    if (_animator) {
        _animator->SetTrigger(trigger);
    }
}

void PlayerAnimator::PickAttackVariant() {
    Set("AttackRandomization", Random::Range(0, kAttackVariants));
}

} // namespace quietus
