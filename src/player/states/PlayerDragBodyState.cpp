/*
 * Moves the player together with an enemy's body until it is let go. Enter picks the nearest body
 * and the manner, dragging or carrying, which holds for the whole state. Update moves the player
 * by the stick, LateUpdate makes the body follow the player, and Exit releases it. Enter may find
 * no body, so LateUpdate and Exit cope with none.
 */
#include "player/states/PlayerDragBodyState.h"

#include "characters/enemies/default/DefaultEnemy.h"
#include "characters/registry/EnemiesController.h"
#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "level/liquidation/UIEventsCatcher.h"
#include "level/rewards/IPlayerKillRewardsLevelContext.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/time/Tweens.h"
#include "player/PlayerAnimator.h"
#include "player/PlayerContainer.h"
#include "player/PlayerMovement.h"
#include "player/abilities/AbilitiesSystem.h"
#include "player/overhead/PlayerKillRewardView.h"

namespace quietus {
namespace {

// Per second.
constexpr float kDraggedFollowRate = 10.f;
constexpr float kCarriedFollowRate = 100.f; // reached after one second
constexpr float kCarriedTurnRate = 30.f;

// World units.
constexpr float kArmsLength = 0.6f;
constexpr float kCarriedBehind = 0.1f;
constexpr float kCarriedBelowPoint = 0.8f;
constexpr float kSwingUpHeight = 0.5f;

constexpr float kSetDownTime = 0.4f; // seconds

} // namespace

void PlayerDragBodyState::Enter() {
    _isAbilityCarrying = _parts.abilities->HasAbility(AbilityType::CarryingEnemiesOnBack);
    _parts.animator.SetAttacking(false);
    _parts.animator.SetMove(false);
    _parts.animator.SetDragBody(!_isAbilityCarrying);

    _objectToDrag = _parts.enemies->CurrentNearestEnemyToPlayerForDrag();
    if (!_objectToDrag) {
        ReturnToMovement();
        return;
    }
    if (_isAbilityCarrying) {
        _objectToDrag->SetCarryingAnimation(true);
    } else {
        _objectToDrag->SetDrag(true);
    }
    DIContainer::AsSingle<IAudioManager>()->PlayRandomFromGroup("PickupEnemy");
    _isMovedWhileDraggingBody = false;
    _speedupValue = SpeedupFactor();
    _abilityCarryingLerpSpeed = 0.f;
}

void PlayerDragBodyState::Update() {
    const Vec3 stick = OnFloor(Input::Axes());
    _movementMagnitude = Length(stick);
    const bool isMoving = _movementMagnitude != 0.f;
    // Latches at the first movement, so standing still right after the pickup doesn't drop the
    // body.
    _isMovedWhileDraggingBody = _isMovedWhileDraggingBody || isMoving;
    if (_isAbilityCarrying) {
        _parts.animator.SetMovementMagnitude(_movementMagnitude);
    }
    _parts.animator.SetMove(isMoving);
    if (!isMoving && _isMovedWhileDraggingBody) {
        DIContainer::AsSingle<UIEventsCatcher>()->DragEnemyPress();
        return;
    }

    const Vec3 direction = Normalized(stick) * _speedupValue;
    if (_isAbilityCarrying) {
        _parts.movement.Move(direction, _movementMagnitude);
    } else {
        _parts.movement.DragMove(direction);
    }
    // When dragging, the player faces away from where it walks, so the body held in front of it
    // trails behind.
    _parts.movement.RotateToDirection(_isAbilityCarrying ? stick : -stick);
    // Also serves PlaceOnBack as the clock of the swing, with 50 as its middle.
    _abilityCarryingLerpSpeed =
        MoveTowards(_abilityCarryingLerpSpeed, kCarriedFollowRate, kCarriedFollowRate * Time::DeltaTime());
}

void PlayerDragBodyState::LateUpdate() {
    if (!_objectToDrag || _objectToDrag->IsLiquidated()) {
        return;
    }
    _objectToDrag->DirectlySetIsMovingAnimator(_movementMagnitude != 0.f);

    Node& body = _objectToDrag->GetTransform();
    const auto follow = [&body](const Vec3& position, float moveRate, const Vec3& forward, float turnRate) {
        body.SetPosition(Lerp(body.Position(), position, moveRate * Time::DeltaTime()));
        // By angle: blending the vectors would never turn a body that lies exactly the other way round.
        body.SetRotation(Slerp(body.Rotation(), LookRotation(forward), turnRate * Time::DeltaTime()));
    };
    const Node& player = _parts.player.GetNode();
    if (_isAbilityCarrying) {
        // The body's forward points to the player's left, so it lies across the back.
        follow(PlaceOnBack(), _abilityCarryingLerpSpeed, -player.Right(), kCarriedTurnRate);
    } else {
        follow(player.Position() + player.Forward() * kArmsLength, kDraggedFollowRate, player.Forward(),
               kDraggedFollowRate);
    }
}

Vec3 PlayerDragBodyState::PlaceOnBack() const {
    const PlayerContainer& player = _parts.player;
    // Follows half a sine wave as the rate grows from 0 to 100. At 50 the place is 0.5 above its
    // resting height, at 0 and 100 level with it. The root makes it rise early: at 10 it is
    // already 0.28 up. At the end rounding can take the sine just below zero, which the root would
    // turn into NaN, hence the max.
    const float swing = std::max(std::sin(_abilityCarryingLerpSpeed / kCarriedFollowRate * kPi), 0.f);
    const float height = player.GetOnBackPoint().Position().y - kCarriedBelowPoint + kSwingUpHeight * std::sqrt(swing);
    return WithY(player.Position() - player.Forward() * kCarriedBehind, height);
}

void PlayerDragBodyState::Exit() {
    if (const Ref<IDraggable> body = std::exchange(_objectToDrag, nullptr)) {
        LetGo(*body);
    }
    _parts.animator.SetDragBody(false);
    _parts.player.OnDragEnded();
}

void PlayerDragBodyState::LetGo(IDraggable& body) const {
    // Called for a carried body too, although Enter didn't set its drag, since the result decides
    // on the reward and the button.
    const bool isHidden = body.SetDrag(false);
    // The cast gives null for other kinds of body, which earn nothing.
    if (isHidden && dynamic_cast<const DefaultEnemy*>(&body)) {
        DIContainer::AsSingle<IPlayerKillRewardsLevelContext>()->AddHideEnemyReward();
        _parts.rewardSpawner->SpawnReward(CurrencyType::Likes);
    }
    body.SetCarryingAnimation(false);
    // A liquidated body gets neither the set-down move nor the button.
    if (body.IsLiquidated()) {
        return;
    }
    if (_isAbilityCarrying) {
        // Sets the body down 0.6 behind the player, the side on which it was carried.
        Tweens::Move(body.GetTransform(), _parts.player.Position() - _parts.player.Forward() * kArmsLength,
                     kSetDownTime);
    }
    if (!isHidden) {
        DIContainer::AsSingle<UIEventsCatcher>()->ChangeDragButtonVisible(true);
    }
}

} // namespace quietus
