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
    // A tile is 4 units square, so that is a level of 256 by 256 units with ground all over it.
    static constexpr int kMostTiles = 4096;

    Vec3 min{0.f};
    Vec3 max{0.f};
    std::vector<WalkableGrid> grids;
};

// Turns a level's shapes into the grids of walkable cells from which the navigation mesh's tiles are made. Only the
// tiles under some ground are baked. Throws for a shape beyond `kWorldReach`, where Recast's cell numbers would
// overflow, or for ground under more than `kMostTiles` tiles.
BakedNavMesh BakeNavMesh(const NavMeshGeometry& geometry, const NavMeshSettings& settings);

} // namespace quietus
