#pragma once

#include "platform/physics/ColliderIndex.h"
#include "platform/physics/Dynamics.h"
#include "platform/physics/TriggerTracker.h"

namespace quietus {

class PhysicsSettings;

// All that physics keeps for one run of the application. Game code uses `Physics`.
struct PhysicsWorld {
    static PhysicsWorld& Instance();

    PhysicsWorld();

    Ref<PhysicsSettings> settings;
    ColliderIndex colliders;
    Dynamics dynamics;
    TriggerTracker triggers;
};

} // namespace quietus
