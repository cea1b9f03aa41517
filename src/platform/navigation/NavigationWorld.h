#pragma once

#include "platform/navigation/NavMesh.h"
#include "platform/object/Ref.h"

namespace quietus {

class NavMeshObstacle;

// Brings the current mesh and the enabled obstacles together. Carving waits for the next use of the mesh, so a
// level that is being made or torn down rebuilds no tiles. An obstacle that the mesh cannot carve, out of reach or too
// large, is left out with a warning until it moves. Game code uses `Navigation`.
class NavigationWorld {
public:
    static NavigationWorld& Instance();

    void SetMesh(NavMesh& mesh);
    // With every obstacle carved; null when there is none.
    const NavMesh* Mesh();
    // Changes whenever the mesh does.
    unsigned Revision() const { return _revision; }

    void Add(const NavMeshObstacle& obstacle);
    void Remove(const NavMeshObstacle& obstacle);
    void MarkMoved() { _isUpToDate = false; }

private:
    struct Carving {
        const NavMeshObstacle* obstacle = nullptr; // null once it is disabled
        std::optional<NavMesh::CarvingId> id;
        Shape shape;
        bool isRefused = false; // by the mesh, at this shape
    };

    void Update(Carving& carving);

    Ref<NavMesh> _mesh;
    std::vector<Carving> _carvings;
    unsigned _revision = 0;
    bool _isUpToDate = true;
};

} // namespace quietus
