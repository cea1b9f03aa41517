#pragma once

#include "platform/navigation/NavMesh.h"
#include "platform/object/Component.h"

namespace quietus {

// Owns the navigation mesh of a level. It is made from the enabled, solid colliders below this node; those of rigid
// bodies, agents and obstacles are left out, since they come and go.
class NavMeshSurface final : public Component {
public:
    void Describe(FieldVisitor& fields) override;
    int ExecutionOrder() const override { return kPlatformOrder; }

    // At once and in full. From then on agents and queries use this mesh.
    void BuildNavMesh();

private:
    LayerMask _groundLayers;
    LayerMask _blockingLayers;
    NavMeshSettings _settings;
    std::unique_ptr<NavMesh> _mesh;
};

} // namespace quietus
