#pragma once

#include "characters/enemies/gunguys/SweepingBurst.h"
#include "characters/enemies/states/EnemyState.h"

namespace quietus {

// Drinks and fires by turns, starting with a drink. A burst that was cut short goes on from where it stopped.
class MachineGunguyAttackState final : public EnemyState, public IUpdateState, public ILateUpdateState {
public:
    MachineGunguyAttackState(Gunguy& gunguy, Node& bottle);

    void Enter() override { StartDrinking(); }
    void Update() override;
    void LateUpdate() override;
    void Exit() override;

private:
    void StartDrinking();
    void StartFiring();

    Gunguy& _gunguy;
    Ref<Node> _bottle;
    SweepingBurst _burst;
    float _currentDrinkTimer = 0.f; // seconds
    bool _isDrinking = true;
};

// Reels from a hit, runs to the first point of his path and turns to its facing. Without a path he keeps his spot.
class MachineGunguyMoveToAnotherPointState final : public EnemyState, public IUpdateState {
public:
    explicit MachineGunguyMoveToAnotherPointState(HostileCharacter& gunguy);

    void Enter() override;
    void Update() override;

private:
    Vec3 _targetPoint;
    Vec3 _targetForward;
    float _impactTimer = 0.f; // seconds since the hit
};

} // namespace quietus
