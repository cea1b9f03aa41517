#pragma once

#include "platform/navigation/NavMeshPath.h"

#include <optional>

namespace quietus {

// Questions about the mesh of the `NavMeshSurface` that was built last. They are synchronous and cheap.
class Navigation {
public:
    // Ends that lie a little off the mesh are snapped onto it. Without a mesh the path is invalid.
    static NavMeshPath CalculatePath(const Vec3& from, const Vec3& to);
    // At any distance; nothing only when there is no mesh.
    static std::optional<Vec3> NearestPoint(const Vec3& point);
};

} // namespace quietus
