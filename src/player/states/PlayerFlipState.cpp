/*
 * Dashes the player in one direction, fixed on entry, until a timer hands control back to
 * movement; the stick isn't read meanwhile.
 */
#include "player/states/PlayerFlipState.h"

#include "flow/config/Configs.h"
#include "platform/time/Time.h"
#include "player/PlayerAnimator.h"
#include "player/PlayerContainer.h"
#include "player/PlayerMovement.h"

namespace quietus {
namespace {

constexpr float kFlipLandingTime = 0.2f; // seconds; the stick already works again during the landing

} // namespace

void PlayerFlipState::Enter() {
    Enter(_parts.player.Forward());
}

void PlayerFlipState::Enter(Vec3 direction) {
    _startForwardDirecton = direction;
    _movementTimer = 0.f;
    _parts.animator.SetMove(false);
    _parts.animator.PlayFlip();
}

void PlayerFlipState::Update() {
    _movementTimer += Time::DeltaTime();
    // With a duration of 0.8 the dash ends at 0.6 seconds. A duration of 0.2 or less ends it on
    // the first update, before any movement.
    if (_movementTimer >= _parts.configs->PlayerFlipSettings.FlipTimeDuration - kFlipLandingTime) {
        ReturnToMovement();
        return;
    }
    _parts.movement.FlipMove(_startForwardDirecton);
    _parts.movement.RotateToDirection(_startForwardDirecton);
}

} // namespace quietus
