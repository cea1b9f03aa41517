/*
 * Looks for a projectile on whatever enters the volume and raises the event with its position and
 * forward direction; other colliders are ignored.
 */
#include "level/triggers/BulletsTriggerCatcher.h"

#include "level/projectiles/BaseProjectile.h"
#include "platform/content/Describe.h"
#include "platform/physics/Collider.h"

namespace quietus {

void BulletsTriggerCatcher::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, IsDestroyBulletAfterCollision);
}

void BulletsTriggerCatcher::OnTriggerEnter(Collider& other) {
    // The search goes up the tree, so a projectile's collider may sit on a child node.
    if (const Ref<BaseProjectile> projectile = other.GetComponentInParent<BaseProjectile>()) {
        RaiseEvent(projectile->Position(), projectile->Forward());
    }
}

} // namespace quietus
