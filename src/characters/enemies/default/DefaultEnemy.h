#pragma once

#include "characters/enemies/base/WatchfulEnemy.h"

namespace quietus {

// The ordinary armed guard. It shoots at the player, shoves them away when they come too close, and staggers back from
// a hit that catches it unawares.
class DefaultEnemy final : public WatchfulEnemy {
private:
    void LocalInit() override;
    void EnterAttackState() override;
    void OnHitSurvived(const Vec3& attackerPosition) override;
    std::optional<ProjectileTypes> FiredProjectile() const override;
};

} // namespace quietus
