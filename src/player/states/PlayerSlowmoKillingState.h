#pragma once

#include "platform/time/Routine.h"
#include "player/states/PlayerState.h"

namespace quietus {

// The last enemy of a level is run up to and finished off with a flourish, in slow motion.
class PlayerSlowmoKillingState final : public PlayerState, public IPayloadedState<Ref<AbstractCharacter>> {
public:
    using PlayerState::PlayerState;

    void Enter() override {}
    void Enter(Ref<AbstractCharacter> victim) override;
    void Update() override;
    void Exit() override;

private:
    bool IsRunUpStuck(float distance);
    Routine Finish();

    Ref<AbstractCharacter> _enemyToDamage;
    RoutineHandle _finish;
    float _closestDistance = 0.f;
    float _timeWithoutProgress = 0.f; // seconds
    bool _isKilled = false;           // the run-up is over
    bool _isAttackRaised = false;
};

} // namespace quietus
