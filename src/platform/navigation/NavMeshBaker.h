#pragma once

#include "platform/navigation/NavMesh.h"

#include <cstdint>
#include <vector>

namespace quietus {

// One storey of one tile, with a byte a cell in each array.
struct WalkableGrid {
    int tileX = 0;
    int tileZ = 0;
    int storey = 0;
    Vec3 min{0.f};
    Vec3 max{0.f};
    glm::ivec3 firstUsedCell{0};
    glm::ivec3 lastUsedCell{0};
    std::vector<std::uint8_t> heights;
    std::vector<std::uint8_t> areas;
    std::vector<std::uint8_t> connections;
};

struct BakedNavMesh {
    static constexpr int kTileCells = 32; // along each side

    Vec3 min{0.f};
    Vec3 max{0.f};
    std::vector<WalkableGrid> grids;
};

// Turns a level's shapes into the grids of walkable cells from which the navigation mesh's tiles are made.
BakedNavMesh BakeNavMesh(const NavMeshGeometry& geometry, const NavMeshSettings& settings);

} // namespace quietus
