/*
 * Times this gunguy's bursts and moves him between his states. Tick gathers reload time, and a
 * full reload calls StartAttackState; a survived hit leads to a knock-back, which calls the same
 * method when he responds. Both ways start the reload again from zero.
 */
#include "characters/enemies/gunguys/CrazyGunguy.h"

#include "characters/enemies/gunguys/CrazyGunguyStates.h"
#include "characters/enemies/states/EnemyStateMachine.h"
#include "flow/config/EnemyData.h"
#include "platform/content/Describe.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"
#include "platform/time/Tweens.h"

namespace quietus {

namespace {

// Counted from zero.
constexpr int kReddeningSlot = 1;
constexpr float kReddeningTime = 0.5f; // seconds

class CrazyGunguyStateMachine final : public EnemyStateMachine {
public:
    CrazyGunguyStateMachine(CrazyGunguy& gunguy, float burstTime) : EnemyStateMachine(gunguy, gunguy.Spine()) {
        AddState<CrazyGunguyImpulseState>(gunguy);
        AddState<CrazyGunguyShootingState>(gunguy, burstTime);
        AddState<CrazyGunguyDeathState>(gunguy);
    }
};

} // namespace

void CrazyGunguy::Describe(FieldVisitor& fields) {
    Gunguy::Describe(fields);
    DESCRIBE(fields, _renderer, _redTargetColor, _timeToShoot);
}

void CrazyGunguy::LocalInit() {
    // The burst time is passed by value, so the field has to be filled before this runs.
    _stateMachine = std::make_unique<CrazyGunguyStateMachine>(*this, _timeToShoot);
}

void CrazyGunguy::Tick() {
    Gunguy::Tick();
    // Reloading stands still during a burst, a knock-back or a block. A block does not empty the
    // timer, which goes on from where it stopped.
    if (!IsKilled() && !_stateMachine->IsIn<CrazyGunguyShootingState>() &&
        !_stateMachine->IsIn<CrazyGunguyImpulseState>() && !_stateMachine->IsIn<DefaultEnemyBlockedState>()) {
        Reload();
    }
}

void CrazyGunguy::Reload() {
    _currentWaitingTimeBeforeShooting += Time::DeltaTime();
    // With 4 s between bursts, 1 s of waiting fills a quarter of the bar. The clamp holds it at 1
    // when the last frame runs over.
    SetReloadBarValue(Clamp01(_currentWaitingTimeBeforeShooting / Data().TimeBetweenShooting));
    if (_currentWaitingTimeBeforeShooting >= Data().TimeBetweenShooting) {
        StartAttackState();
    }
}

void CrazyGunguy::StartAttackState() {
    _currentWaitingTimeBeforeShooting = 0.f;
    _stateMachine->Enter<CrazyGunguyShootingState>();
}

void CrazyGunguy::OnHitSurvived(const Vec3& attackerPosition) {
    _currentWaitingTimeBeforeShooting = 0.f;
    // The bar is emptied by hand, because Reload does not run during the knock-back.
    SetReloadBarValue(0.f);
    Tweens::Tint(_renderer->OwnMaterial(kReddeningSlot), _redTargetColor, kReddeningTime);
    _stateMachine->Enter<CrazyGunguyImpulseState>(attackerPosition);
}

void CrazyGunguy::EnterDeathState() {
    _stateMachine->Enter<CrazyGunguyDeathState>();
}

} // namespace quietus
