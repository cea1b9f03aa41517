#pragma once

#include "platform/math/Math.h"
#include "platform/object/Layer.h"
#include "platform/object/Ref.h"

#include <vector>

namespace quietus {

class FieldVisitor;
class Material;
class MeshRenderer;
class Node;

// A flat fan that stops at obstacles: the shape of a vision cone, and the area in which a noise ring shows.
class ViewFan {
public:
    // Lists the fields as its owner's own.
    void Describe(FieldVisitor& fields);

    // Rebuilds the mesh around the node's facing. A higher `coarseness` (1 or more) spends fewer rays.
    void Draw(const Node& centre, float angle, float radius, float coarseness = 1.f);

    LayerMask ObstacleMask() const { return _obstacleMask; }
    // The fan's own copy, whose shader properties are its owner's to set.
    Material& GetMaterial() const;
    // In world space, as last drawn.
    const std::vector<Vec3>& ViewPoints() const { return _viewPoints; }

private:
    void Trace(const Vec3& origin, float yaw, float angle, float radius, float coarseness);
    void BuildMesh(const Node& centre);

    LayerMask _obstacleMask;
    Ref<MeshRenderer> _viewMeshHolder;
    float _meshResolution = 0.4f;   // rays for each degree
    float _edgeDstThreshold = 0.5f; // a jump in distance between two rays that counts as an edge
    int _edgeResolveIterations = 3;
    float _maskCutawayDst = 0.1f; // the outline is pushed this far forward, so that it meets the walls

    std::vector<Vec3> _viewPoints;
    std::vector<Vec3> _vertices; // these two are kept only for their memory
    std::vector<int> _triangles;
};

} // namespace quietus
