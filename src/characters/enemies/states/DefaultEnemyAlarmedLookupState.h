#pragma once

#include "characters/enemies/states/EnemyState.h"

namespace quietus {

// Knows that something is up but cannot get there: looks around on the spot for a while. The payload says that the
// cause is only a noise, which raises no alarm.
class DefaultEnemyAlarmedLookupState final : public EnemyState, public IPayloadedState<bool>, public IUpdateState {
public:
    using EnemyState::EnemyState;

    void Enter() override { Enter(false); }
    void Enter(bool isNoiseCheck) override;
    void Update() override;

private:
    float _timer = 0.f; // seconds since entry
};

} // namespace quietus
