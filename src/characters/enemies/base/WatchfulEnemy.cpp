/*
 * Decides how an enemy answers what it sees, hears and is told. Sightings arrive through
 * `CheckTargetInView`, and calls from outside through the `TryTrigger` and `TrySet` methods; after
 * their guards they end in an attack, a push, an examination or a look around, each a state of the
 * shared state machine. Apart from these, `Tick` runs a timer of suspicion against a disguised
 * player, which starts an attack when it fills. `_checkedDeadAllies` keeps a body from being
 * examined twice.
 */
#include "characters/enemies/base/WatchfulEnemy.h"

#include "characters/bars/AbstractHealthbar.h"
#include "characters/base/AttentionToDisguiseCounter.h"
#include "characters/enemies/states/DefaultEnemyAlarmedLookupState.h"
#include "characters/enemies/states/DefaultEnemyCheckBodyState.h"
#include "characters/enemies/states/DefaultEnemyPushState.h"
#include "characters/enemies/states/PursuitState.h"
#include "characters/noise/NoiseListener.h"
#include "core/states/UpdateStateMachine.h"
#include "flow/config/Configs.h"
#include "flow/config/EnemyData.h"
#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "player/PlayerContainer.h"

namespace quietus {

namespace {

constexpr float kCircleAboveHealthbar = 1.f / 3.f;

} // namespace

void WatchfulEnemy::Describe(FieldVisitor& fields) {
    AbstractEnemy::Describe(fields);
    // Not marked as one that may be empty, because `CreateNoiseListener` dereferences it.
    DESCRIBE(fields, _noiseBarPoint);
}

void WatchfulEnemy::Tick() {
    AbstractEnemy::Tick();
    // Tested after the base tick, since the states that it runs may have changed whether the enemy
    // lives.
    if (!IsKilled()) {
        ProcessAttentionCircle();
    }
}

bool WatchfulEnemy::IsCanStartAttackPlayer() const {
    // An enemy already in pursuit gets false, so a player who stays in view does not restart the
    // attack at each scan.
    return !IsBlocked() && !IsKilled() && !IsBlinded() && !_stateMachine->IsIn<PursuitState>();
}

void WatchfulEnemy::CheckTargetInView(AbstractCharacter& character) {
    if (!IsCanStartAttackPlayer() || _stateMachine->IsIn<IIgnoreBaseUpdatesState>()) {
        return;
    }
    if (character.IsPlayer()) {
        OnPlayerInView(character);
    } else {
        OnAllyInView(character);
    }
}

void WatchfulEnemy::OnPlayerInView(const AbstractCharacter& player) {
    if (!player.IsExposed()) {
        return;
    }
    SetNoiseMaxAggro();
    // The edge counts as too close: with a `DefendRadius` of 1.5, a player at 1.5 is pushed and
    // one at 1.6 is attacked. A kind without the push state attacks at either distance.
    const bool isTooClose = Distance(Position(), player.Position()) <= Data().DefendRadius;
    if (isTooClose && _stateMachine->HasState<DefaultEnemyPushState>()) {
        PushPlayer();
    } else {
        EnterAttackState();
    }
}

void WatchfulEnemy::OnAllyInView(AbstractCharacter& ally) {
    const bool isBodyInTheOpen = ally.IsKilled() && !ally.IsHide() && !ally.IsLiquidated();
    // An alarmed enemy that is examining one body is not drawn off to another.
    const bool isBusyWithAnother = IsAlarmed() && _stateMachine->IsIn<DefaultEnemyCheckBodyState>();
    // The path search comes last, so it is made only for a body that passes the other tests. A
    // body out of reach is not noted as examined, and can be taken up at a later scan.
    if (isBodyInTheOpen && !isBusyWithAnother && !Player().IsKilled() && !HasExamined(ally) &&
        Mover().IsHaveFullPathToPoint(ally.Position())) {
        Examine(ally, true);
    }
}

void WatchfulEnemy::PushPlayer() {
    _stateMachine->Enter<DefaultEnemyPushState>();
    Ref(Player()).As<PlayerContainer>()->Push(Position(), Data());
}

void WatchfulEnemy::TryTriggerAttackToPlayer() {
    if (!IsCanStartAttackPlayer() || _stateMachine->IsIn<IIgnoreBaseUpdatesState>()) {
        return;
    }
    // Unlike a sighting, an alarm leads to an attack only if the way to the player is complete.
    if (Mover().IsHaveFullPathToPoint(Player().Position())) {
        SetNoiseMaxAggro();
        EnterAttackState();
    } else {
        LookAround(false);
    }
}

void WatchfulEnemy::TrySetToCheckDeadAlly(AbstractCharacter& body) {
    if (!IsFreeToInvestigate() || HasExamined(body)) {
        return;
    }
    if (Mover().IsHaveFullPathToPoint(body.Position())) {
        Examine(body, false);
    } else {
        // The body is not noted here, so a later call can still send the enemy to it.
        LookAround(false);
    }
}

void WatchfulEnemy::TrySetToCheckPlace(const Vec3& position, bool isNoiseCheck) {
    if (!IsFreeToInvestigate()) {
        return;
    }
    if (Mover().IsHaveFullPathToPoint(position)) {
        // There is no body to note for a bare place, so the same place can be checked again.
        _stateMachine->Enter<DefaultEnemyCheckBodyState>(Examination{.point = position, .isNoiseCheck = isNoiseCheck});
    } else {
        LookAround(isNoiseCheck);
    }
}

bool WatchfulEnemy::IsFreeToInvestigate() const {
    return !IsKilled() && !IsAlarmed() && !IsBlinded();
}

void WatchfulEnemy::SetSeesThisBody(AbstractCharacter& body) {
    _checkedDeadAllies.emplace_back(body);
}

bool WatchfulEnemy::HasExamined(const AbstractCharacter& body) const {
    // Compares identity, so two bodies of the same kind count as different.
    return std::ranges::any_of(_checkedDeadAllies, [&](const auto& examined) { return examined == &body; });
}

// Whoever finds a body raises the alarm and searches around it. Those who are called over only take a look.
void WatchfulEnemy::Examine(AbstractCharacter& body, bool isFirstOnScene) {
    SetNoiseMaxAggro();
    // Noted before the state is entered, so that the next scan, which may catch the same body,
    // does not start the examination over.
    SetSeesThisBody(body);
    _stateMachine->Enter<DefaultEnemyCheckBodyState>(
        Examination{body, body.Position(), isFirstOnScene, !isFirstOnScene});
}

void WatchfulEnemy::LookAround(bool isNoiseCheck) {
    // A look around that is under way is left to run, and the new `isNoiseCheck` is then ignored.
    if (!_stateMachine->IsIn<DefaultEnemyAlarmedLookupState>()) {
        _stateMachine->Enter<DefaultEnemyAlarmedLookupState>(isNoiseCheck);
    }
}

void WatchfulEnemy::CreateNoiseListener(const PrefabsContainer& prefabs, const NoiseSettings& settings) {
    Listen(std::make_unique<NoiseListener>(settings, prefabs, *_noiseBarPoint));
}

void WatchfulEnemy::AddNoise(float noisePower, float noiseDensity, const Vec3& noiseSourcePosition) {
    // Noise that comes before `CreateNoiseListener` has run is dropped.
    if (_noiseListener) {
        _noiseListener->AddNoise(noisePower, noiseDensity, noiseSourcePosition);
    }
}

void WatchfulEnemy::ProcessAttentionCircle() {
    if (SetAttentionToPlayerDisguise()) {
        // Cleared so that the circle is hidden below and a later suspicion starts from nothing.
        _currentAttentionTimer = 0.f;
        EnterAttackState();
    }
    // Tested after the timer has run, so an enemy without a circle still sees through a disguise.
    if (!_attentionToDisguise) {
        return;
    }
    _attentionToDisguise->SetActive(_currentAttentionTimer > 0.f);
    if (_attentionToDisguise->IsActive()) {
        const bool isBarShown = _healthBar && _healthBar->IsActive();
        // The circle is raised by a third of a unit while the health bar is shown, to make room
        // for it.
        _attentionToDisguise->UpdatePosition(Position() + kUp * (isBarShown ? kCircleAboveHealthbar : 0.f),
                                             CameraForward());
        _attentionToDisguise->SetAttentionPercentage(_currentAttentionTimer /
                                                     GetConfigs().EnemiesSettings.TimeToSpotPlayerDisguise);
    }
}

// True once the enemy has seen through the disguise. Its suspicion stands still while the player goes without one.
bool WatchfulEnemy::SetAttentionToPlayerDisguise() {
    const AbstractCharacter& player = Player();
    const bool canAttack = IsCanStartAttackPlayer();
    if (canAttack && !player.IsDisguised()) {
        return false;
    }
    if (canAttack && Views().IsSeeCharacter(player)) {
        // With 2 seconds needed, 1.5 seconds of watching and then 0.5 out of sight leave 1, so one
        // more second in view starts the attack.
        _currentAttentionTimer += Time::DeltaTime();
        return _currentAttentionTimer >= GetConfigs().EnemiesSettings.TimeToSpotPlayerDisguise;
    }
    // Reached when the player is out of view or the enemy cannot start an attack. Suspicion drains
    // as fast as it grew, and stops at 0.
    _currentAttentionTimer = std::max(0.f, _currentAttentionTimer - Time::DeltaTime());
    return false;
}

} // namespace quietus
