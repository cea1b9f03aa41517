#pragma once

#include "level/projectiles/BaseProjectile.h"

namespace quietus {

// A bullet slow enough to dodge. One that hits nothing vanishes after a while.
class StraightBulletProjectile final : public BaseProjectile {
public:
    void Describe(FieldVisitor& fields) override;

    Vec3 Velocity() const { return _movementDirection * _movementSpeed; }

private:
    void OnPhysicsStep() override;

    float _movementSpeed = 4.f; // units a second
    float _destroyTimer = 5.f;  // seconds of life left
};

} // namespace quietus
