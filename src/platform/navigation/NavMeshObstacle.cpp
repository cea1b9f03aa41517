/*
 * Registers the obstacle with the navigation world while it is enabled and reports changes of its
 * node, so that its box is compared with the carved one at the mesh's next use.
 */
#include "platform/navigation/NavMeshObstacle.h"

#include "platform/content/Describe.h"
#include "platform/navigation/NavigationWorld.h"

namespace quietus {

void NavMeshObstacle::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _center, _size);
}

Shape NavMeshObstacle::WorldShape() const {
    const Node& node = GetNode();
    // A box shape takes half sizes: a `_size` of 2 at scale 3 gives 3.
    return Shape::Box(node.TransformPoint(_center), node.Rotation(), _size * node.WorldScale() / 2.f);
}

void NavMeshObstacle::OnEnable() {
    GetNode().ReportChanges();
    NavigationWorld::Instance().Add(*this);
}

void NavMeshObstacle::OnDisable() {
    NavigationWorld::Instance().Remove(*this);
}

void NavMeshObstacle::OnNodeChanged() {
    NavigationWorld::Instance().MarkMoved();
}

} // namespace quietus
