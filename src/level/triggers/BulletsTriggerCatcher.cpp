#include "level/triggers/BulletsTriggerCatcher.h"

#include "platform/content/Describe.h"
#include "platform/physics/Collider.h"

namespace quietus {

void BulletsTriggerCatcher::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, IsDestroyBulletAfterCollision);
}

} // namespace quietus
