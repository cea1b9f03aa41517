#pragma once

#include "player/states/PlayerState.h"

namespace quietus {

// A somersault dash, started by flicking the stick.
class PlayerFlipState final : public PlayerState, public IPayloadedState<Vec3> {
public:
    using PlayerState::PlayerState;

    // Straight ahead.
    void Enter() override;
    void Enter(Vec3 direction) override;
    void Update() override;
    void Exit() override {}

private:
    Vec3 _startForwardDirecton;
    float _movementTimer = 0.f; // seconds
};

} // namespace quietus
