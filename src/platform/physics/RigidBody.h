#pragma once

#include "platform/object/Component.h"

namespace quietus {

enum class ForceMode {
    Force,          // acts through the next physics step
    Acceleration,   // the same, whatever the mass
    Impulse,        // all at once
    VelocityChange, // the same, whatever the mass
};

// Lets gravity, forces and collisions move its node. Its shape is the solid colliders on the node and below it.
// Writing the node's transform puts the body there. Triggers need no body.
class RigidBody final : public Component {
public:
    void Describe(FieldVisitor& fields) override;
    int ExecutionOrder() const override { return kPlatformOrder; }

    // A kinematic body stays where it is put and takes no forces.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);
    float Mass() const { return _mass; }

    const Vec3& Velocity() const { return _velocity; }
    void SetVelocity(const Vec3& velocity);
    // Radians a second.
    const Vec3& AngularVelocity() const { return _angularVelocity; }

    // In world space. Both show in the velocities after the next physics step.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void MovePosition(const Vec3& position) { GetNode().SetPosition(position); }

private:
    friend class Dynamics;

    // What has been applied since the last step.
    struct Push {
        void Add(const Vec3& amount, ForceMode mode);

        Vec3 impulse{0.f};
        Vec3 velocityChange{0.f};
    };

    void OnEnable() override;
    void OnDisable() override;
    void UpdateSimulation();

    float _mass = 1.f;
    float _drag = 0.f; // the rate at which speed is lost, per second
    float _angularDrag = 0.05f;
    float _friction = 0.6f;
    float _bounciness = 0.f; // 0 to 1
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _staysUpright = false; // turns about the vertical only

    Vec3 _velocity{0.f};
    Vec3 _angularVelocity{0.f};
    Push _push;
    Push _twist;
};

} // namespace quietus
