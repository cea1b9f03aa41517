#pragma once

#include "platform/object/Ref.h"
#include "platform/physics/ContactListener.h"

namespace quietus {

// Two solid colliders that have begun to touch.
struct Impact {
    Ref<Collider> first;
    Ref<Collider> second;
    Vec3 point;
    Vec3 normal; // from the second to the first
};

using TriggerHook = void (ContactListener::*)(Collider&);

// These tell the `ContactListener`s on both sides.
void ReportImpact(const Impact& impact);
void ReportTrigger(TriggerHook hook, Collider& first, Collider& second);

} // namespace quietus
