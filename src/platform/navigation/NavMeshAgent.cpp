/*
 * Keeps a node on the mesh by remembering where it last settled and at which mesh revision. Move
 * and Warp both end in SettleAt, which records the two; OnLateFrame warps the node again when
 * either has changed since.
 */
#include "platform/navigation/NavMeshAgent.h"

#include "platform/navigation/Navigation.h"
#include "platform/navigation/NavigationWorld.h"

namespace quietus {

void NavMeshAgent::Move(const Vec3& offset) {
    if (IsActiveAndEnabled()) {
        const NavMesh* mesh = NavigationWorld::Instance().Mesh();
        SettleAt(mesh ? mesh->Slide(Position(), offset) : Position() + offset);
    }
}

void NavMeshAgent::Warp(const Vec3& position) {
    SettleAt(Navigation::NearestPoint(position).value_or(position));
}

bool NavMeshAgent::CalculatePath(const Vec3& target, NavMeshPath& path) const {
    path = Navigation::CalculatePath(Position(), target);
    return path.status != NavMeshPathStatus::Invalid;
}

void NavMeshAgent::OnLateFrame() {
    NavigationWorld& world = NavigationWorld::Instance();
    if (world.Mesh() && (Position() != _settledAt || world.Revision() != _settledRevision)) {
        Warp(Position());
    }
}

void NavMeshAgent::SettleAt(const Vec3& position) {
    GetNode().SetPosition(position);
    // Read back instead of copied from the argument, because the node may return a slightly
    // rounded position, and the exact comparison in OnLateFrame would then see a change every
    // frame.
    _settledAt = Position();
    _settledRevision = NavigationWorld::Instance().Revision();
}

} // namespace quietus
