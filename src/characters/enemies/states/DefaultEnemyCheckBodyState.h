#pragma once

#include "characters/enemies/states/EnemyState.h"

namespace quietus {

// What an enemy is sent to look at.
struct Examination {
    Ref<AbstractCharacter> body; // null for a mere place
    Vec3 point{0.f};
    bool isRequestAlarms = false; // calls the enemies near the body over too
    bool isNoiseCheck = false;    // one quiet look, with no alarm and no search around the spot
};

// Runs to a body or a place and looks around there, then searches a few random spots nearby and goes back to work.
class DefaultEnemyCheckBodyState final : public EnemyState, public IPayloadedState<Examination> {
public:
    using EnemyState::EnemyState;

    void Enter(Examination examination) override;
    void Exit() override;

private:
    Routine CheckDeadAllyRoutine(Vec3 bodyPos, int checksAround);
    Routine Approach(Vec3 target);
    Routine Look();
    Vec3 RandomSpotAround(const Vec3& centre) const;

    RoutineHandle _sequenceRoutine;
};

} // namespace quietus
