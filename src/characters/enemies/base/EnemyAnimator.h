#pragma once

#include "platform/object/Ref.h"

#include <string_view>

namespace quietus {

class Animator;

// What an enemy is busy with; each of these rules out the others.
enum class EnemyPose { Stand, Walk, Run, Shoot, Lookout };

// The parameters of an enemy's animation controller, by name.
class EnemyAnimator {
public:
    explicit EnemyAnimator(Animator& animator);

    // Gives that layer full weight, and every other none.
    // Whether its controller has a layer of that name.
    bool ActivateLayerWithName(std::string_view layerName);

    // Sets walking, running, shooting and lookout together.
    void SetPose(EnemyPose pose);
    void SetWalking(bool value);
    void SetRunning(bool value);
    void SetShooting(bool value);
    void SetLookout(bool value);
    void SetIsHiding(bool value);

    void Shot();
    void Impact();
    void Push(bool enabled);
    void Scream();
    void TriggerDrink();

    void Kill();
    void SetPlayedDeathAnimation(bool value);
    void SetDragging(bool value);
    void SetCarryingAnimation(bool value);
    void SetFlyingAwayBalloons(bool value);

    void SetAnimationsSpeedMultiplier(float value);
    void SetIdleAnimationSpeed(float value);

private:
    Ref<Animator> _animator;
};

} // namespace quietus
