/*
 * Passes each query to the current mesh. Fetching it through `NavigationWorld::Mesh` also applies
 * pending obstacle changes, so a query can bring tile rebuilds with it.
 */
#include "platform/navigation/Navigation.h"

#include "platform/navigation/NavigationWorld.h"

namespace quietus {

NavMeshPath Navigation::CalculatePath(const Vec3& from, const Vec3& to) {
    NavMeshPath path;
    if (const NavMesh* mesh = NavigationWorld::Instance().Mesh()) {
        mesh->CalculatePath(from, to, path);
    }
    return path;
}

std::optional<Vec3> Navigation::NearestPoint(const Vec3& point) {
    const NavMesh* mesh = NavigationWorld::Instance().Mesh();
    return mesh ? mesh->NearestPoint(point) : std::nullopt;
}

} // namespace quietus
