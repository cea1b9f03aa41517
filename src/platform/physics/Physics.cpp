/*
 * Answers ray and sphere queries from the collider index of the one shared `PhysicsWorld`, and
 * drives its steps. Queries read the index directly, without going through the dynamics. A step
 * passes changed colliders to the dynamics, moves the bodies, settles the trigger overlaps and
 * tells listeners last.
 */
#include "platform/physics/Physics.h"

#include "platform/content/Content.h"
#include "platform/object/Statics.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsWorld.h"

namespace quietus {

PhysicsWorld& PhysicsWorld::Instance() {
    return Statics::Get<PhysicsWorld>();
}

// `dynamics` keeps a reference to the settings, so `settings` must stay declared before it, to be
// loaded first.
PhysicsWorld::PhysicsWorld() : settings(Content::Load<PhysicsSettings>(PhysicsSettings::kName)), dynamics(*settings) {}

std::optional<RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                                           Triggers triggers) {
    // With a unit direction, distances are in world units: direction (0, 0, 5) with a limit of 10
    // reaches 10 units, not 50.
    return PhysicsWorld::Instance().colliders.NearestHit({origin, Normalized(direction), maxDistance, mask, triggers});
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            LayerMask mask, Triggers triggers) {
    return PhysicsWorld::Instance().colliders.AllHits({origin, Normalized(direction), maxDistance, mask, triggers});
}

std::optional<RaycastHit> Physics::Linecast(const Vec3& from, const Vec3& to, LayerMask mask, Triggers triggers) {
    return Raycast(from, to - from, Distance(from, to), mask, triggers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask mask, Triggers triggers) {
    std::vector<Ref<Collider>> found;
    for (const IndexedCollider* entry :
         PhysicsWorld::Instance().colliders.Overlapping(Shape::Sphere(center, radius), mask)) {
        if (triggers == Triggers::Hit || !entry->isTrigger) {
            found.emplace_back(entry->collider);
        }
    }
    return found;
}

bool Physics::CheckSphere(const Vec3& center, float radius, LayerMask mask, Triggers triggers) {
    return !OverlapSphere(center, radius, mask, triggers).empty();
}

Vec3 Physics::Gravity() {
    return PhysicsWorld::Instance().settings->Gravity();
}

void Physics::Step(float seconds) {
    PhysicsWorld* world = Statics::Find<PhysicsWorld>();
    if (!world) {
        return; // nothing has had a collider yet
    }
    // The bodies must meet the colliders as they stand now, so this comes before the step.
    for (const IndexedCollider* entry : world->colliders.Changed()) {
        world->dynamics.Update(*entry);
    }
    const std::vector<Impact> impacts = world->dynamics.Step(seconds);

    // The overlaps are settled before anyone is told, since a listener may move, add or remove any collider.
    world->triggers.Update(world->colliders, *world->settings);
    // The trigger update reads the list of changes, so it is cleared after that, yet before the
    // reports, so that what listeners change is kept for the next step.
    world->colliders.ForgetChanges();
    for (const Impact& impact : impacts) {
        ReportImpact(impact);
    }
    world->triggers.Report(world->colliders);
}

} // namespace quietus
