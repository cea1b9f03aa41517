#pragma once

#include "core/states/States.h"
#include "player/states/PlayerStateMachine.h"

namespace quietus {

class AbstractCharacter;

// What the player's active states have in common.
class PlayerState : public Object, public IUpdateState {
public:
    explicit PlayerState(PlayerStateMachine& machine) : _machine(machine), _parts(machine.Parts()) {}

protected:
    // The stick's two axes, laid on the floor.
    static Vec3 OnFloor(const Vec2& stick) { return {stick.x, 0.f, stick.y}; }

    // 1 without the ability.
    float SpeedupFactor() const;
    // Deals the player's blow, with its haptic, its shake and the reward for a kill.
    void Strike(AbstractCharacter& victim) const;
    void ReturnToMovement() const;

    PlayerStateMachine& _machine;
    const PlayerParts& _parts;
};

} // namespace quietus
