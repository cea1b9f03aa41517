#pragma once

#include "characters/enemies/gunguys/SweepingBurst.h"
#include "characters/enemies/states/HaltedStates.h"
#include "characters/enemies/states/KnockBackState.h"

namespace quietus {

class CrazyGunguy;

// One burst from where he stands, after which he goes back to work.
class CrazyGunguyShootingState final : public EnemyState, public IUpdateState, public ILateUpdateState {
public:
    CrazyGunguyShootingState(Gunguy& gunguy, float burstTime);

    void Enter() override;
    void Update() override;
    void LateUpdate() override;
    void Exit() override { _burst.ReleaseSpine(); }

private:
    SweepingBurst _burst;
    float _weightOfIK = 0.f;
};

// Once he has turned round, he fires at once.
class CrazyGunguyImpulseState final : public KnockBackState {
public:
    explicit CrazyGunguyImpulseState(CrazyGunguy& gunguy);

private:
    Routine Respond() override;

    CrazyGunguy& _gunguy;
};

class CrazyGunguyDeathState final : public DefaultEnemyDeathState {
public:
    using DefaultEnemyDeathState::DefaultEnemyDeathState;
};

} // namespace quietus
