#pragma once

#include "platform/navigation/NavMeshPath.h"
#include "platform/object/Object.h"
#include "platform/physics/Shape.h"

#include <memory>
#include <optional>

namespace quietus {

class FieldVisitor;

struct NavMeshSettings {
    void Describe(FieldVisitor& fields);

    float agentRadius = 0.375f;
    float agentHeight = 1.5f;
    float stepHeight = 0.25f; // anything lower is walked over
    float cellSize = 0.125f;  // divides a floor plan's unit, so that both sides of a corridor come out alike
};

struct NavMeshGeometry {
    std::vector<Shape> ground; // upright boxes, walked on top
    std::vector<Shape> blockers;
};

// Where a character's centre may stand: the ground less everything in the way, shrunk by the character's radius.
// The mesh is made of tiles, so that carving a door in or out rebuilds only the few it touches.
class NavMesh final : public Object {
public:
    using CarvingId = std::vector<unsigned>;

    NavMesh(const NavMeshGeometry& geometry, const NavMeshSettings& settings);
    ~NavMesh() override;

    // Ends that lie a little off the mesh are snapped onto it.
    void CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path) const;
    // At any distance; nothing only when the mesh is empty.
    std::optional<Vec3> NearestPoint(Vec3 point) const;
    // Where a step from a point ends, sliding along the edges that it meets.
    Vec3 Slide(Vec3 from, Vec3 offset) const;

    // Cuts an upright box, grown by the agent's radius, out of the mesh until it is restored. Throws, with the mesh as
    // it was, for a box beyond `kWorldReach` or one that needs more room for carvings than is left.
    CarvingId Carve(const Shape& box);
    void Restore(const CarvingId& carving);

private:
    struct Tiles;

    NavMeshSettings _settings;
    std::unique_ptr<Tiles> _tiles;
};

} // namespace quietus
