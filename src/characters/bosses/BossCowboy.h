#pragma once

#include "characters/bosses/AbstractBoss.h"

namespace quietus {

// The boss whose gaze sweeps from side to side with his head, and who fires bursts at a player he can see.
class BossCowboy final : public AbstractBoss {
public:
    void Describe(FieldVisitor& fields) override;

private:
    void LocalInit() override;
    void EnterWorkState() override;
    void EnterAttackState() override;
    std::optional<ProjectileTypes> FiredProjectile() const override;

    float _rotationSpeed = 0.3f; // how fast the idle clip plays, and so the sweep
};

} // namespace quietus
