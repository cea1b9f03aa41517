#pragma once

#include "platform/navigation/NavMeshPath.h"
#include "platform/object/Component.h"

namespace quietus {

// Keeps its node on the navigation mesh while it is enabled: a position written from outside is put back on the mesh
// before the frame is drawn. It never steers by itself. Where there is no mesh, it moves freely.
class NavMeshAgent final : public Component {
public:
    int ExecutionOrder() const override { return kPlatformOrder; }

    // Slides along the edges that it meets. A disabled agent stays where it is.
    void Move(const Vec3& offset);
    // Goes straight to the point of the mesh nearest to the position.
    void Warp(const Vec3& position);
    // From where it stands; false when the path is invalid.
    bool CalculatePath(const Vec3& target, NavMeshPath& path) const;

private:
    void OnLateFrame() override;
    void SettleAt(const Vec3& position);

    Vec3 _settledAt{0.f};
    unsigned _settledRevision = 0; // of the mesh
};

} // namespace quietus
