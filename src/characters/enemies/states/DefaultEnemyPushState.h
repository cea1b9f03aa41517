#pragma once

#include "characters/enemies/states/EnemyState.h"

namespace quietus {

// The moment of shoving the player away, during which the enemy heeds neither its cones nor calls to attack. It stays
// alarmed afterwards.
class DefaultEnemyPushState final : public EnemyState, public IUpdateState, public IIgnoreBaseUpdatesState {
public:
    using EnemyState::EnemyState;

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    float _currentTime = 0.f; // seconds since entry
};

} // namespace quietus
