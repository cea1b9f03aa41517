#pragma once

#include "characters/enemies/states/PursuitState.h"

namespace quietus {

class WatchfulEnemy;

// A guard's fight: it closes in to shooting distance, stands and fires in a steady rhythm. A shot is either a
// projectile or an instant hit that leaves a trail.
class DefaultEnemyAttackToPlayerState final : public PursuitState {
public:
    explicit DefaultEnemyAttackToPlayerState(WatchfulEnemy& guard);

    void Enter() override;
    void Exit() override;

private:
    void Engage(float distanceToPlayer) override;
    bool IsCallingForHelp() const override { return IsSeePlayer(); }

    void ShootAtPlayer();
    Routine ShootDamage();
    void CreateShootTrailToPlayer(const Vec3& muzzle, const Vec3& direction);
    void TryBreakGlass(const Vec3& muzzle, const Vec3& direction) const;

    WatchfulEnemy& _guard;
    Ref<Node> _createdTrail;
    float _shootingTrigger = 0.f; // seconds gathered toward the next shot
    bool _isShooting = false;     // as against chasing
};

} // namespace quietus
