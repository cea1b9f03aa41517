#pragma once

#include "platform/physics/ContactReports.h"

#include <memory>
#include <vector>

namespace quietus {

class PhysicsSettings;
class RigidBody;
struct IndexedCollider;

// Simulates the rigid bodies among the solid colliders. While every body sleeps, a step costs next to nothing.
class Dynamics {
public:
    explicit Dynamics(const PhysicsSettings& settings);
    ~Dynamics();

    void SetSimulated(RigidBody& body, bool isSimulated);
    // A collider has been enabled, moved or changed.
    void Update(const IndexedCollider& entry);
    void Remove(const Collider& collider);

    // Moves the bodies' nodes, and answers the contacts that began.
    std::vector<Impact> Step(float seconds);

private:
    class Body;
    class Fixture;
    struct Simulation;

    Body* BodyOf(const Collider& collider) const;
    void WakeBodiesNear(const Fixture& fixture) const;
    std::vector<Impact> FindImpacts();

    const PhysicsSettings& _settings;
    std::unique_ptr<Simulation> _simulation;
};

} // namespace quietus
