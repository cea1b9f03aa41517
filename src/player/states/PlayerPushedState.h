#pragma once

#include "player/states/PlayerState.h"

namespace quietus {

// Staggering back from an enemy's shove, as the machine's context describes it.
class PlayerPushedState final : public PlayerState {
public:
    using PlayerState::PlayerState;

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    float _currentTime = 0.f; // seconds
};

} // namespace quietus
