#pragma once

#include "platform/math/Math.h"

namespace quietus {

class Collider;

struct Collision {
    Collider& other;
    Vec3 point;
    Vec3 normal; // away from the other collider
};

// Derive a component from this as well to hear, in the physics step, of the contacts of its node's colliders (and of
// all a rigid body's, on that body's node). Both sides are told, whichever is the trigger, if the asset
// "PhysicsSettings" lets their layers touch.
//
// Enabling or growing a volume over someone reports an enter. Disabling or destroying either side reports no exit.
// Turning a collider into a trigger, or moving it to another layer that also touches, reports no second enter.
class ContactListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // On every step of the overlap, the first included.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // A rigid body has struck something solid.
    virtual void OnCollisionEnter(const Collision&) {}

protected:
    ~ContactListener() = default;
};

} // namespace quietus
