#pragma once

#include "platform/object/Ref.h"

#include <string_view>

namespace quietus {

class Animator;

// Turns the player's intentions into the parameters of the skin's controller. Without a skin, it does nothing.
class PlayerAnimator {
public:
    void ResetAnimator(const Ref<Animator>& animator) { _animator = animator; }
    // Eases the attack layer toward its target weight.
    void Update();

    void SetMove(bool value) { Set("IsMoving", value); }
    void SetDragBody(bool value) { Set("IsDraggingBody", value); }
    void SetIsThrow(bool value) { Set("IsThrowing", value); }
    void SetSkinID(int id) { Set("SkinID", id); }
    void SetDead(bool value);
    // Rises at once, and falls gently.
    void SetMovementMagnitude(float magnitude);

    void SetMovementSpeedAnimationReduction(float reduction) { _movementSpeedAnimationReduction = reduction; }
    void SetMovementAnimationSpeedMultiplier(float multiplier);
    // The speed-up's factor on top of that.
    void AddMovementAnimationSpeedMultiplier(float factor);
    void SetFlipAnimationSpeedMultiplier(float multiplier) { Set("FlipAnimationSpeedMultiplier", multiplier); }

    void ThrowTrigger() { Fire("ThrowTrigger"); }
    void PlayFlip() { Fire("FlipTrigger"); }
    void PlayAutomaticPutBallonsTrigger() { Fire("AutomaticPutBallonsTrigger"); }
    void TriggerCarryingAnimation() { Fire("PutOnEnemyOnBackTrigger"); }
    void PlayExplosionImpact() { Fire("ExplosionImpactTrigger"); }
    void TriggerFinishingAttack();

    // Each attack picks one of two variants.
    void SetMeleeAttacking(bool value);
    void SetTopLayerActive(bool active) { _targetTopWeight = active ? 1.f : 0.f; }
    // Both of the above.
    void SetAttacking(bool value);
    // The weight that the attack layer is heading for, not the one it has reached.
    float GetAttackLayerPower() const { return _targetTopWeight; }

private:
    void Set(std::string_view parameter, double value);
    void Fire(std::string_view trigger);
    void PickAttackVariant();

    Ref<Animator> _animator;
    float _targetTopWeight = 0.f;
    float _defaultMovementAnimationSpeedMultiplier = 0.f;
    float _movementSpeedAnimationReduction = 1.f;
};

} // namespace quietus
