/*
 * Turns a position, a facing and an angle into a flat mesh whose outline stops at obstacles.
 * `Draw` first has `Trace` collect the outline in world space, ordered by angle, and then has
 * `BuildMesh` join neighbouring points to the centre. The points stay available to the owner until
 * the next draw.
 */
#include "characters/vision/ViewFan.h"

#include "characters/vision/ViewCast.h"
#include "platform/content/Describe.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/geometry/Mesh.h"

namespace quietus {

void ViewFan::Describe(FieldVisitor& fields) {
    // Every cone casts this many rays a degree, and searches each edge this many times, in every frame it is drawn.
    DESCRIBE(fields, _obstacleMask, _viewMeshHolder);
    fields("meshResolution", _meshResolution, Within{0, 4});
    DESCRIBE(fields, _edgeDstThreshold);
    fields("edgeResolveIterations", _edgeResolveIterations, Within{0, 32});
    DESCRIBE(fields, _maskCutawayDst);
}

Material& ViewFan::GetMaterial() const {
    return _viewMeshHolder->OwnMaterial();
}

void ViewFan::Draw(const Node& centre, float angle, float radius, float coarseness) {
    Trace(centre.Position(), YawOf(centre.Forward()), angle, radius, coarseness);
    BuildMesh(centre);
}

void ViewFan::Trace(const Vec3& origin, float yaw, float angle, float radius, float coarseness) {
    _viewPoints.clear();
    // At 0.4 rays a degree, 90 degrees give 36 steps, thus 37 rays; a coarseness of 5 leaves 7
    // steps and 8 rays.
    const int steps = RoundToInt(_meshResolution * angle / coarseness);
    // A blind cone has no angle and so no steps. Returning here avoids a division by zero below,
    // and the empty outline makes `BuildMesh` clear the old fan.
    if (steps == 0) {
        return;
    }
    // At least one search step remains: 3 iterations become 4 at full detail, and 1 at a
    // coarseness of 5.
    const int edgeIterations = static_cast<int>(static_cast<float>(_edgeResolveIterations) / coarseness) + 1;
    const ViewCaster caster(origin, radius, _obstacleMask);

    ViewCastInfo old;
    for (int i = 0; i <= steps; ++i) {
        const ViewCastInfo cast =
            caster.GetViewCast(yaw - angle / 2.f + angle * static_cast<float>(i) / static_cast<float>(steps));
        const bool isJump = std::abs(old.distance - cast.distance) > _edgeDstThreshold * coarseness;
        // The first ray has no predecessor, as `old` still holds default values, so it can't form
        // an edge.
        if (i > 0 && (old.hit != cast.hit || isJump)) {
            const EdgeInfo edge = caster.FindEdge(old, cast, edgeIterations, _edgeDstThreshold);
            // The near side goes in before the far side, and both before the ray itself, which
            // keeps the outline in angular order.
            for (const std::optional<Vec3>& point : {edge.pointA, edge.pointB}) {
                if (point) {
                    _viewPoints.push_back(*point);
                }
            }
        }
        _viewPoints.push_back(cast.point);
        old = cast;
    }
}

void ViewFan::BuildMesh(const Node& centre) {
    Mesh& viewMesh =
        _viewMeshHolder->GetMesh() ? *_viewMeshHolder->GetMesh() : _viewMeshHolder->CreateMesh("View Mesh");
    const Mat4 toLocal = glm::inverse(centre.WorldMatrix());
    // Vertex 0 is the centre, the corner that all triangles share.
    _vertices.assign(1, Vec3(0.f));
    _triangles.clear();
    for (const Vec3& point : _viewPoints) {
        const int index = static_cast<int>(_vertices.size());
        _vertices.push_back(Vec3(toLocal * Vec4(point, 1.f)) + kForward * _maskCutawayDst);
        // A triangle needs two outline points: the first only waits, the second makes 0, 1, 2, the
        // third 0, 2, 3.
        if (index > 1) {
            _triangles.insert(_triangles.end(), {0, index - 1, index});
        }
    }
    viewMesh.SetTriangles(_vertices, _triangles);
}

} // namespace quietus
