/*
 * Sets up a boss that sweeps its view while on watch and fires when it sees the player. Its state
 * machine adds a watch state and a shooting state, and the two Enter methods pick one by type.
 */
#include "characters/bosses/BossCowboy.h"

#include "characters/bosses/BossFightStates.h"
#include "characters/bosses/BossStateMachine.h"
#include "characters/bosses/BossWatchStates.h"
#include "flow/config/EnemyData.h"
#include "platform/content/Describe.h"

namespace quietus {

namespace {

constexpr float kCowboyViewFollowSpeed = 25.f; // per second

class BossCowboyStateMachine final : public BossStateMachine {
public:
    explicit BossCowboyStateMachine(BossCowboy& boss) : BossStateMachine(boss) {
        AddState<BossCowboyIdleRotatingState>(boss);
        AddState<BossCowboyShootingState>(boss);
    }
};

} // namespace

void BossCowboy::Describe(FieldVisitor& fields) {
    AbstractBoss::Describe(fields);
    DESCRIBE(fields, _rotationSpeed);
}

void BossCowboy::LocalInit() {
    // Must come before StartWork, which enters a state of this machine at once.
    _stateMachine = std::make_unique<BossCowboyStateMachine>(*this);
    // The cone follows the head on watch; BossCowboyShootingState ties it to the body and hands it
    // back on leaving.
    Views().AttackViewToHeadForward(kCowboyViewFollowSpeed);
    StartWork();
    Animations().SetIdleAnimationSpeed(_rotationSpeed);
}

void BossCowboy::EnterWorkState() {
    _stateMachine->Enter<BossCowboyIdleRotatingState>();
}

void BossCowboy::EnterAttackState() {
    _stateMachine->Enter<BossCowboyShootingState>();
}

std::optional<ProjectileTypes> BossCowboy::FiredProjectile() const {
    return Data().ProjectileType;
}

} // namespace quietus
