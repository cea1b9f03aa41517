/*
 * Moves a bullet in a straight line at constant speed, one physics step at a time, and destroys it
 * when its time runs out.
 */
#include "level/projectiles/StraightBulletProjectile.h"

#include "platform/content/Describe.h"
#include "platform/time/Time.h"

namespace quietus {

void StraightBulletProjectile::Describe(FieldVisitor& fields) {
    BaseProjectile::Describe(fields);
    DESCRIBE(fields, _movementSpeed, _destroyTimer);
}

void StraightBulletProjectile::OnPhysicsStep() {
    GetNode().Translate(_movementDirection * (_movementSpeed * Time::DeltaTime()));
    // With the defaults, 5 seconds at 4 units a second.
    _destroyTimer -= Time::DeltaTime();
    if (_destroyTimer <= 0.f) {
        GetNode().Destroy();
    }
}

} // namespace quietus
