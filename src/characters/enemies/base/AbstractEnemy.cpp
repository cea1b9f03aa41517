/*
 * Runs an ordinary enemy from its starting post to the removal of its body. Work begins in
 * EnterWorkState, which a subclass can replace, and interruptions such as blindness come back to
 * it through ReturnToWork. Death closes that way: the checks on IsKilled keep later calls from
 * pulling the enemy out of its death state. After that the code deals with the body, which can be
 * dragged, hidden or carried off, while Tick keeps the mark and the hint line up to date.
 */
#include "characters/enemies/base/AbstractEnemy.h"

#include "characters/enemies/states/HaltedStates.h"
#include "characters/enemies/states/WorkStates.h"
#include "characters/noise/NoiseListener.h"
#include "core/container/DIContainer.h"
#include "core/states/UpdateStateMachine.h"
#include "flow/config/Configs.h"
#include "flow/config/EnemyData.h"
#include "flow/config/PrefabsContainer.h"
#include "flow/services/VibrationManager.h"
#include "level/liquidation/LiquidationAnimations.h"
#include "level/props/CustomPath.h"
#include "level/props/TutorialPath.h"
#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "platform/time/Tweens.h"
#include "player/PlayerContainer.h"
#include "player/abilities/AbilitiesSystem.h"
#include "services/analytics/EventsLogger.h"

namespace quietus {

namespace {

constexpr float kMarkPopTime = 0.2f; // seconds, in and out
constexpr float kHintLineHeight = 0.2f;
constexpr float kBalloonsDelay = 0.5f; // seconds, while the player ties them on
constexpr float kBalloonsHeight = 0.3f;
constexpr float kBalloonsInflateTime = 0.6f; // seconds

} // namespace

void AbstractEnemy::Describe(FieldVisitor& fields) {
    HostileCharacter::Describe(fields);
    DESCRIBE(fields, _enemyActionType, _exclamationMark, _questionMark, _tutorialPathPoint, _isBlockDraggable);
    // These three may be left unset; the code that uses them tests for that and then shows no mark
    // or hint line.
    fields.MayBeEmpty(_exclamationMark);
    fields.MayBeEmpty(_questionMark);
    fields.MayBeEmpty(_tutorialPathPoint);
}

void AbstractEnemy::OnCreate() {
    HostileCharacter::OnCreate();
    if (_exclamationMark) {
        // Read once, before the pop animation starts to change the scale. Both marks are sized by
        // this value.
        _exclamationMarkDefaultScale = _exclamationMark->LocalScale();
    }
}

void AbstractEnemy::Tick() {
    HostileCharacter::Tick();
    if (_noiseListener) {
        _noiseListener->Tick(CameraForward());
    }
    if (_currentMarkToProcess) {
        _currentMarkToProcess->SetForward(CameraForward());
    }
    if (_createdTutorialPath) {
        // The line goes out when the body is gone or lies in a hiding place, and comes back while
        // a hidden body is dragged out again.
        _createdTutorialPath->GetNode().SetActive(!IsLiquidated() && (!IsHide() || IsDragging()));
    }
}

void AbstractEnemy::StartWork() {
    const int pointsAmount = _path ? _path->GetPointsAmount() : 0;
    // Only a patrolling enemy is moved to the path's first point, for which one point is enough.
    // Facing along the path takes two, and applies to a turning enemy as well, which stays where
    // the level put it.
    if (_enemyActionType == EnemyActionType::Moving && pointsAmount > 0) {
        Mover().SetExactPoint(_path->GetPointPos(0));
    }
    if (_enemyActionType != EnemyActionType::Idle && pointsAmount > 1) {
        GetNode().SetForward(Flat(_path->GetPointPos(1) - _path->GetPointPos(0)));
    }
    // The state machine is used from here on, so a subclass has to create it before it calls
    // StartWork.
    EnterWorkState();
}

void AbstractEnemy::EnterWorkState() {
    switch (_enemyActionType) {
    case EnemyActionType::Idle: _stateMachine->Enter<DefaultEnemyIdleState>(); break;
    case EnemyActionType::IdleRotating: _stateMachine->Enter<DefaultEnemyIdleRotationState>(); break;
    case EnemyActionType::Moving: _stateMachine->Enter<DefaultEnemyMovementByPathState>(); break;
    }
}

void AbstractEnemy::ReturnToWork() {
    if (!IsKilled()) {
        HostileCharacter::ReturnToWork();
        EnterWorkState();
    }
}

void AbstractEnemy::CalmDown() {
    Views().SetAggro(false);
    ReturnToWork();
}

void AbstractEnemy::SetActionsBlock(bool value) {
    HostileCharacter::SetActionsBlock(value);
    // Only freezing picks a state. Whoever unfreezes the enemy has to send it back to work as
    // well.
    if (value && !IsKilled()) {
        _stateMachine->Enter<DefaultEnemyBlockedState>();
    }
}

void AbstractEnemy::SetBlind(bool value) {
    HostileCharacter::SetBlind(value);
    if (IsKilled()) {
        return;
    }
    Views().SetBlind(value);
    if (value) {
        _stateMachine->Enter<DefaultEnemyInfinityLookupState>();
    } else {
        ReturnToWork();
    }
}

void AbstractEnemy::SetEnteredToHidePlace(bool entered, HidePlaceType hidePlaceType) {
    HostileCharacter::SetEnteredToHidePlace(entered, hidePlaceType);
    // The base call comes first because the cones follow the resulting IsHide, not the argument.
    Views().SetActiveViews(!IsHide());
}

void AbstractEnemy::ShowMark(AttentionMarkType markType) {
    if (IsKilled()) {
        return;
    }
    // The old routine has to be stopped before a new mark is set: it ends in HideMark, which would
    // put out whichever mark is current by then.
    HideMark();
    _currentMarkToProcess = markType == AttentionMarkType::Exclamation ? _exclamationMark : _questionMark;
    if (_currentMarkToProcess) {
        _exclamationMarkRoutine = StartRoutine(ExclamationMarkAppear(_currentMarkToProcess));
    }
}

void AbstractEnemy::HideMark() {
    _exclamationMarkRoutine.Stop();
    // Emptying the field makes a second call harmless and stops Tick from turning a mark that is
    // no longer shown.
    if (const Ref<Node> mark = std::exchange(_currentMarkToProcess, nullptr)) {
        mark->SetActive(false);
    }
}

Routine AbstractEnemy::ExclamationMarkAppear(Ref<Node> mark) {
    const Curve& appearance = GetConfigs().ExclamationMarkAppearCurve;
    mark->SetActive(true);
    for (float t = 0.f; t < 1.f; t += Time::DeltaTime() / kMarkPopTime) {
        mark->SetLocalScale(appearance.Evaluate(t) * _exclamationMarkDefaultScale);
        AWAIT(NextFrame{});
    }
    // The loop ends before it evaluates the curve at 1, so the final size is set here. With frames
    // of 0.05 seconds, t takes the values 0, 0.25, 0.5 and 0.75.
    mark->SetLocalScale(appearance.Evaluate(1.f) * _exclamationMarkDefaultScale);
    AWAIT(Seconds{GetConfigs().ExclamationMarkTime});
    for (float t = 0.f; t < 1.f; t += Time::DeltaTime() / kMarkPopTime) {
        // The cube makes the mark shrink slowly at first: halfway through it still has 0.875 of
        // its size.
        mark->SetLocalScale((1.f - t * t * t) * _exclamationMarkDefaultScale);
        AWAIT(NextFrame{});
    }
    HideMark();
}

void AbstractEnemy::Kill(const CharacterDamageInfo& deathInfo, bool isAutoCollectRewards) {
    if (IsKilled()) {
        return;
    }
    HostileCharacter::Kill(deathInfo, isAutoCollectRewards);
    HideMark();
    SetDraggable(Data().IsPushable && !_isBlockDraggable);
    CreateTutorialPath();
    const Ref<AbilitiesSystem> abilities = DIContainer::AsSingle<AbilitiesSystem>();
    // This comes last because automatic liquidation takes back what was just set up: it removes
    // the hint line and, for balloons, ends dragging.
    if (abilities && abilities->HasAbility(AbilityType::AutomaticBalloonsLiquidation)) {
        StartAutomaticLiquidation(LiquidationType::Balloons, false);
    }
}

void AbstractEnemy::EnterDeathState() {
    _stateMachine->Enter<DefaultEnemyDeathState>();
}

void AbstractEnemy::CreateTutorialPath() {
    if (_tutorialPathPoint) {
        _createdTutorialPath = Prefabs().TutorialPathPrefab.Instantiate();
        _createdTutorialPath->Init(GetNode(), _tutorialPathPoint, Position().y + kHintLineHeight);
    }
}

void AbstractEnemy::DestroyTutorialPath() {
    // The field is emptied before the node is destroyed, so Tick no longer touches the line and a
    // repeated call does nothing.
    if (const Ref<TutorialPath> line = std::exchange(_createdTutorialPath, nullptr)) {
        line->GetNode().Destroy();
    }
}

bool AbstractEnemy::SetDragging(bool value) {
    Animations().SetDragging(value);
    OnDragChanged(value);
    // The result tells whether the body is in a hiding place, not whether the drag began.
    return IsHide();
}

void AbstractEnemy::SetCarryingAnimation(bool value) {
    Animations().SetCarryingAnimation(value);
    OnDragChanged(value);
}

// Letting go ends both the drag and the carry, and is reported once.
void AbstractEnemy::OnDragChanged(bool isDragged) {
    if (IsDragging() && !isDragged) {
        TrySendHideEvent();
    }
    // Stored last, since the test above needs to know whether a drag was under way.
    SetIsDragging(isDragged);
}

void AbstractEnemy::TrySendHideEvent() const {
    if (IsHide()) {
        SendHideEvent(EnumName(CurrentHidePlaceType()));
    }
}

void AbstractEnemy::SendHideEvent(const std::string& place) const {
    // With the place Box, level 3 and a node named Guard, this sends
    // GP:HideBody:Box:Level3:enemyGuard.
    apps::EventsLogger::CustomEvent(
        fmt::format("GP:HideBody:{}:Level{}:enemy{}", place, CurrentLevelID(), GetEnemyUniqueName()));
}

void AbstractEnemy::DirectlySetIsMovingAnimator(bool value) {
    Animations().SetWalking(value);
}

bool AbstractEnemy::Liquidate(LiquidationType type, bool useEvents) {
    // On false nothing has changed: the hint line, the body and the animation are as they were.
    if (!Data().IsLiquidatable) {
        return false;
    }
    DestroyTutorialPath();
    // A lift takes the body out of view at once. With any other type it stays visible and plays
    // the balloon animation.
    if (type == LiquidationType::Lift) {
        GetNode().SetActive(false);
    } else {
        Animations().SetFlyingAwayBalloons(true);
        DIContainer::AsSingle<VibrationManager>()->BalloonsLiquidation();
    }
    HostileCharacter::Liquidate(type, useEvents);
    if (useEvents) {
        SendHideEvent(EnumName(type));
    }
    return true;
}

void AbstractEnemy::StartAutomaticLiquidation(LiquidationType type, bool useEvents) {
    if (!Data().IsAutomaticLiquidatable) {
        return;
    }
    DestroyTutorialPath();
    if (type == LiquidationType::Balloons) {
        // Keeps the body from being dragged off during the delay before the balloons lift it.
        SetDraggable(false);
        Ref(Player()).As<PlayerContainer>()->PlayAutomaticPutBalloonsAnimation();
    }
    StartRoutine(StartFlyingAwayOnBalloons(type, useEvents));
}

Routine AbstractEnemy::StartFlyingAwayOnBalloons(LiquidationType type, bool useEvents) {
    AWAIT(Seconds{kBalloonsDelay});
    Liquidate(type, useEvents);
    FlyAwayOnBalloons();
}

void AbstractEnemy::FlyAwayOnBalloons() {
    Node& balloons = *Prefabs().EnemyBalloonsLiquidation.Instantiate(Position() + kUp * kBalloonsHeight);
    // The prefab's own size has to be read before the scale is set to zero, as it is the target of
    // the inflation.
    const Vec3 fullSize = balloons.LocalScale();
    balloons.SetLocalScale(0.f);
    Tweens::Scale(balloons, fullSize, kBalloonsInflateTime);
    DIContainer::AsSingle<LiquidationAnimations>()->RemoveEnemyFromSceneByBalloons(*this, balloons);
}

} // namespace quietus
