/*
 * Sorts the colliders below the node into ground and blockers, builds a mesh from them and hands
 * it to the navigation world.
 */
#include "platform/navigation/NavMeshSurface.h"

#include "platform/content/Describe.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/Collider.h"

namespace quietus {
namespace {

bool IsScenery(const Collider& collider) {
    return collider.IsEnabled() && !collider.IsTrigger() && !collider.AttachedBody() &&
           !collider.GetComponentInParent<NavMeshAgent>() && !collider.GetComponentInParent<NavMeshObstacle>();
}

} // namespace

void NavMeshSurface::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _groundLayers, _blockingLayers, _settings);
}

void NavMeshSurface::BuildNavMesh() {
    NavMeshGeometry geometry;
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>()) {
        const Layer layer = collider->GetNode().GetLayer();
        if ((_groundLayers | _blockingLayers).Contains(layer) && IsScenery(*collider)) {
            const Shape shape = collider->WorldShape();
            // Only boxes become ground. Any other shape on a ground layer is a blocker, even if
            // `_blockingLayers` lacks that layer, and a box whose layer is in both masks is
            // ground.
            const bool isGround = _groundLayers.Contains(layer) && shape.kind == Shape::Kind::Box;
            (isGround ? geometry.ground : geometry.blockers).push_back(shape);
        }
    }
    // The new mesh is complete before the old one is destroyed, so if the constructor throws, the
    // old one stays in use.
    _mesh = std::make_unique<NavMesh>(geometry, _settings);
    NavigationWorld::Instance().SetMesh(*_mesh);
}

} // namespace quietus
