/*
 * Moves a boss between watching, fighting, staggering, running and death by entering states of its
 * machine. Sighting the player starts a fight, a survived hit blocks the boss and then sends it
 * running, and ReturnToWork puts it back on watch. A kind must create the state machine before it
 * calls StartWork.
 */
#include "characters/bosses/AbstractBoss.h"

#include "characters/bosses/BossFightStates.h"
#include "characters/bosses/BossStateMachine.h"
#include "characters/bosses/BossWatchStates.h"
#include "flow/config/Configs.h"
#include "flow/config/PrefabsContainer.h"
#include "level/hazards/bombs/AutomaticBomb.h"
#include "level/props/CustomPath.h"
#include "platform/content/Describe.h"

namespace quietus {

namespace {

constexpr float kStaggerTime = 0.75f; // seconds from a hit to the run

} // namespace

// A boss begins at the first point of his path, and throws from his first weapon point.
void AbstractBoss::Describe(FieldVisitor& fields) {
    HostileCharacter::Describe(fields);
    fields.MustName(_path);
    fields.Needs(_weaponPoints, 1);
}

bool AbstractBoss::IsCanBeAttacked() const {
    return IsCanAttack() || _stateMachine->IsIn<BossFightState>();
}

bool AbstractBoss::IsCanAttack() const {
    return _stateMachine->IsIn<BossWatchState>();
}

void AbstractBoss::StartWork() {
    Mover().SetExactPoint(_path->GetPointPos(0));
    GetNode().SetForward(Flat(_path->GetPointForward(0)));
    EnterWorkState();
}

void AbstractBoss::ReturnToWork() {
    if (!IsKilled()) {
        HostileCharacter::ReturnToWork();
        EnterWorkState();
    }
}

void AbstractBoss::SetActionsBlock(bool value) {
    HostileCharacter::SetActionsBlock(value);
    // A killed boss must stay in its death state.
    if (!IsKilled()) {
        _stateMachine->Enter<BossRunnerBlockedState>();
    }
}

// The IsCanAttack test lets a sighting start a fight only from watch, so one already under way is
// not restarted.
void AbstractBoss::CheckTargetInView(AbstractCharacter& character) {
    if (character.IsPlayer() && !character.IsKilled() && !character.IsHide() && IsCanAttack()) {
        EnterAttackState();
    }
}

void AbstractBoss::OnHitSurvived(const Vec3&) {
    _stateMachine->Enter<BossRunnerBlockedState>();
    Animations().Impact();
    After(kStaggerTime, [this] { StartRun(); });
}

// Called 0.75 s after the hit, by which time the boss may have been killed.
void AbstractBoss::StartRun() {
    if (!IsKilled()) {
        _stateMachine->Enter<BossRunnerMoveToAnotherPointState>();
    }
}

void AbstractBoss::EnterDeathState() {
    _stateMachine->Enter<BossRunnerDeathState>();
}

// The landing callback moves on to the bomb; a caller with nothing to clean up passes null, as
// BossBomberAttackState does.
void AbstractBoss::ThrowBomb(const Vec3& target, Callback<> onLanding) {
    PlayWeaponSound();
    Prefabs().FlyingBomb.Instantiate()->Init(Prefabs(), GetConfigs().BombsSettings, GetWeaponPoint().Position(), target,
                                             std::move(onLanding), {this});
}

} // namespace quietus
