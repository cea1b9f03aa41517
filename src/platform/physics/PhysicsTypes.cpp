/*
 * Adds the collider, rigid body and physics settings classes to the type registry that the caller
 * passes in.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/content/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/RigidBody.h"

namespace quietus {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxCollider, SphereCollider, CapsuleCollider, RigidBody, PhysicsSettings>();
}

} // namespace quietus
