/*
 * Holds a body's velocities and the pushes gathered between steps, and moves it in and out of the
 * simulation. Forces and torques are only summed here, for `Dynamics` to use. Enabling, disabling
 * and switching to or from kinematic all end in `UpdateSimulation`.
 */
#include "platform/physics/RigidBody.h"

#include "platform/content/Describe.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Time.h"

namespace quietus {

void RigidBody::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _mass, _drag, _angularDrag, _friction, _bounciness, _useGravity, _isKinematic, _staysUpright);
}

void RigidBody::SetKinematic(bool isKinematic) {
    if (std::exchange(_isKinematic, isKinematic) == isKinematic) {
        return;
    }
    // Forces added while kinematic are dropped here too, so none act once the body is simulated
    // again.
    _velocity = _angularVelocity = Vec3{0.f};
    _push = _twist = {};
    UpdateSimulation();
}

void RigidBody::SetVelocity(const Vec3& velocity) {
    if (!_isKinematic) {
        // Only the difference is added, so the last call wins: from 2, asking for 5 adds 3, then
        // asking for 4 adds -1, and the sum of 2 leads to 4.
        _push.velocityChange += velocity - _velocity;
        _velocity = velocity;
    }
}

void RigidBody::AddForce(const Vec3& force, ForceMode mode) {
    _push.Add(force, mode);
}

void RigidBody::AddTorque(const Vec3& torque, ForceMode mode) {
    _twist.Add(torque, mode);
}

void RigidBody::Push::Add(const Vec3& amount, ForceMode mode) {
    switch (mode) {
    // A force of 10 over a step of 0.02 seconds adds an impulse of 0.2.
    case ForceMode::Force: impulse += amount * Time::PhysicsStep(); break;
    case ForceMode::Acceleration: velocityChange += amount * Time::PhysicsStep(); break;
    case ForceMode::Impulse: impulse += amount; break;
    case ForceMode::VelocityChange: velocityChange += amount; break;
    }
}

void RigidBody::OnEnable() {
    UpdateSimulation();
}

void RigidBody::OnDisable() {
    _velocity = _angularVelocity = Vec3{0.f};
    UpdateSimulation();
}

// Its colliders are part of it while it is simulated, and stand by themselves otherwise.
void RigidBody::UpdateSimulation() {
    PhysicsWorld& world = PhysicsWorld::Instance();
    world.dynamics.SetSimulated(*this, IsActiveAndEnabled() && !_isKinematic);
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>()) {
        world.colliders.MarkChanged(*collider);
    }
}

} // namespace quietus
