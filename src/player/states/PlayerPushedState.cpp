/*
 * Slides the player along the shove described in the machine's context until its push time has run
 * out, then goes back to movement.
 */
#include "player/states/PlayerPushedState.h"

#include "platform/time/Time.h"
#include "player/PlayerAnimator.h"
#include "player/PlayerMovement.h"
#include "player/camera/CameraController.h"

namespace quietus {

void PlayerPushedState::Enter() {
    _parts.animator.SetMove(false);
    _parts.animator.PlayExplosionImpact();
    _currentTime = 0.f;
}

void PlayerPushedState::Update() {
    const PlayerStateMachineContext& push = _machine.Context();
    const Vec3 direction = OnFloor(push.PushDirection);
    // The direction is normalised, so the velocity takes its speed from PushSpeed alone; the
    // vector's own length is passed separately.
    _parts.movement.Move(Normalized(direction) * push.PushSpeed, Length(direction));
    _parts.movement.RotateToDirection(-direction);
    _currentTime += Time::DeltaTime();
    if (_currentTime >= push.PushTime) {
        ReturnToMovement();
    }
}

void PlayerPushedState::Exit() {
    _parts.camera->SetVerticalLeanTarget(0.f);
}

} // namespace quietus
