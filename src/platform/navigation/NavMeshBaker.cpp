/*
 * Turns ground boxes and blockers into grids of walkable cells, one for each storey of each tile.
 * BakeNavMesh checks the shapes, fixes the bounds, picks the tiles near the ground and runs a
 * TileBaker on each. That one draws the ground's top faces, cuts out the blockers, shrinks what is
 * left by the agent's radius and splits it into storeys. The tiles share the mesh's min as their
 * origin, so it must be final before the first is picked.
 */
#include "platform/navigation/NavMeshBaker.h"

#include <Recast.h>
#include <fmt/core.h>
#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>

namespace quietus {
namespace {

constexpr float kEdgeInset = 1e-3f; // keeps ground that ends on a cell border out of the next cell
constexpr float kUpright = 0.99f;   // the y of an up axis that counts as vertical

template <typename T>
using RecastPtr = std::unique_ptr<T, void (*)(T*)>;

void RequireBaked(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("The navigation mesh could not be baked");
    }
}

// Recast turns coordinates into cell numbers without a check, so a shape far enough out would overflow them.
void RequireWithinReach(const std::vector<Shape>& shapes, std::string_view what) {
    for (const Shape& shape : shapes) {
        if (!IsWithinReach(shape)) {
            throw std::runtime_error(
                fmt::format("The navigation mesh could not be baked: {} at [{}, {}, {}] reaches beyond {} units", what,
                            shape.center.x, shape.center.y, shape.center.z, kWorldReach));
        }
    }
}

// Rounds to the nearest whole cell, so the default radius of 0.375 at a cell size of 0.125 is 3
// cells.
int CellsIn(float length, const NavMeshSettings& settings) {
    return static_cast<int>(std::lround(length / settings.cellSize));
}

// Cells shared with the neighbours, so that shrinking agrees across the seam.
int BorderCells(const NavMeshSettings& settings) {
    return CellsIn(settings.agentRadius, settings) + 2;
}

// The corners run round the rectangle in order. Both the split into two triangles and the polygon
// that marks a blocker depend on that; a crossed order would cover the wrong area.
std::array<Vec3, 4> RectangleCorners(Vec3 center, Vec3 right, Vec3 forward) {
    return {center - right - forward, center - right + forward, center + right + forward, center + right - forward};
}

// Bakes one tile together with a border of its neighbours' cells. It keeps a reference to the
// settings, which must outlive it.
class TileBaker {
public:
    TileBaker(const NavMeshSettings& settings, const BakedNavMesh& mesh, int tileX, int tileZ)
        : _settings(settings), _tileX(tileX), _tileZ(tileZ), _border(BorderCells(settings)) {
        const float cell = settings.cellSize;
        // The origin steps back by the border: with default settings tile 0 starts 5 cells before
        // the mesh's own corner.
        _min = mesh.min +
               Vec3(tileX * BakedNavMesh::kTileCells - _border, 0, tileZ * BakedNavMesh::kTileCells - _border) * cell;
        _max = _min + Vec3(Side(), 0, Side()) * cell;
        // Set last, because the line above leaves the top level with the bottom.
        _max.y = mesh.max.y;
    }

    void Bake(const NavMeshGeometry& geometry, std::vector<WalkableGrid>& grids) {
        const RecastPtr<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
        // Cells are as high as they are wide, which is why Cells can convert heights and lengths
        // alike.
        RequireBaked(rcCreateHeightfield(&_context, *solid, Side(), Side(), glm::value_ptr(_min), glm::value_ptr(_max),
                                         _settings.cellSize, _settings.cellSize));
        bool hasGround = false;
        for (const Shape& ground : geometry.ground) {
            if (Touches(ground)) {
                AddTop(ground, *solid);
                hasGround = true;
            }
        }
        // The tiles are picked with a margin, so some have no ground in reach and add no grid.
        if (!hasGround) {
            return;
        }

        const RecastPtr<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
        RequireBaked(rcBuildCompactHeightfield(&_context, Cells(_settings.agentHeight), Cells(_settings.stepHeight),
                                               *solid, *open));
        for (const Shape& blocker : geometry.blockers) {
            if (Touches(blocker)) {
                Block(blocker, *open);
            }
        }
        // This must follow the blockers, which are cut at their own size: the erosion then keeps
        // the radius away from them just as from the ground's edges.
        RequireBaked(rcErodeWalkableArea(&_context, Cells(_settings.agentRadius), *open));

        const RecastPtr<rcHeightfieldLayerSet> storeys{rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet};
        // The border is cut off again here, so each layer is kTileCells wide, as the tile headers
        // made from these grids declare.
        RequireBaked(rcBuildHeightfieldLayers(&_context, *open, _border, Cells(_settings.agentHeight), *storeys));
        for (int storey = 0; storey < storeys->nlayers; ++storey) {
            grids.push_back(ToGrid(storeys->layers[storey], storey));
        }
    }

private:
    int Cells(float length) const { return CellsIn(length, _settings); }
    int Side() const { return BakedNavMesh::kTileCells + 2 * _border; }

    // The bounds include the border, so a shape that lies wholly in a neighbour's nearest cells
    // still counts here. Without it the two sides of a seam would be shrunk differently.
    bool Touches(const Shape& shape) const {
        const Vec3 low = shape.center - shape.Extents();
        const Vec3 high = shape.center + shape.Extents();
        return low.x < _max.x && high.x > _min.x && low.z < _max.z && high.z > _min.z;
    }

    // Heights round up to whole cells, so the face goes in half a cell low and the mesh comes out level with it.
    void AddTop(const Shape& ground, rcHeightfield& solid) {
        // With cells of 0.125 and a field that starts at -0.125, a top at 1 goes in at 0.9375,
        // which is 8.5 cells up. That rounds to 9, and 9 cells up is 1 again.
        const Vec3 top = ground.center + ground.axes[1] * (ground.halfSize.y - _settings.cellSize / 2.f);
        const auto corners = RectangleCorners(top, ground.axes[0] * (ground.halfSize.x - kEdgeInset),
                                              ground.axes[2] * (ground.halfSize.z - kEdgeInset));
        // Two triangles fill the rectangle: corners 0, 1, 2 and corners 0, 2, 3.
        for (const std::size_t second : {1U, 2U}) {
            RequireBaked(rcRasterizeTriangle(&_context, glm::value_ptr(corners[0]), glm::value_ptr(corners[second]),
                                             glm::value_ptr(corners[second + 1]), RC_WALKABLE_AREA, solid));
        }
    }

    // Takes away the ground on which a character would touch the blocker; nobody ever walks on top of one.
    void Block(const Shape& blocker, rcCompactHeightfield& open) {
        const Vec3 extents = blocker.Extents();
        // Ground is lost from one agent height below the blocker to one step below its top. With
        // the defaults, a blocker from 0 to 2 takes ground between -1.5 and 1.75, while one only
        // 0.2 high leaves the floor at its foot walkable.
        const float lowest = blocker.center.y - extents.y - _settings.agentHeight;
        const float highest = blocker.center.y + extents.y - _settings.stepHeight;
        if (blocker.kind == Shape::Kind::Capsule) {
            const Vec3 base{blocker.center.x, lowest, blocker.center.z};
            // The radius is at least one cell, more than the 0.71 from a cell's corner to its
            // centre, so a thin capsule still covers a centre.
            rcMarkCylinderArea(&_context, glm::value_ptr(base), std::max({extents.x, extents.z, _settings.cellSize}),
                               highest - lowest, RC_NULL_AREA, open);
            return;
        }
        // A cell is blocked by its centre, which a thin pane could slip past.
        const Shape box = blocker.axes[1].y > kUpright ? blocker : Shape::Box(blocker.center, kNoRotation, extents);
        // The least width is 1.5 cells, more than a cell's diagonal of 1.41, so a pane catches
        // centres at whatever angle it stands.
        const Vec3 half = glm::max(box.halfSize, Vec3{_settings.cellSize * 0.75f});
        const auto corners = RectangleCorners(box.center, box.axes[0] * half.x, box.axes[2] * half.z);
        rcMarkConvexPolyArea(&_context, glm::value_ptr(corners[0]), corners.size(), lowest, highest, RC_NULL_AREA,
                             open);
    }

    // The arrays are copied because the layers are freed when Bake returns. Recast's y cells are
    // the grid's z, hence the height in the middle.
    WalkableGrid ToGrid(const rcHeightfieldLayer& layer, int storey) const {
        const int cells = layer.width * layer.height;
        return {_tileX,
                _tileZ,
                storey,
                glm::make_vec3(layer.bmin),
                glm::make_vec3(layer.bmax),
                {layer.minx, layer.hmin, layer.miny},
                {layer.maxx, layer.hmax, layer.maxy},
                {layer.heights, layer.heights + cells},
                {layer.areas, layer.areas + cells},
                {layer.cons, layer.cons + cells}};
    }

    rcContext _context{false};
    const NavMeshSettings& _settings;
    int _tileX;
    int _tileZ;
    int _border;
    Vec3 _min{0.f};
    Vec3 _max{0.f};
};

// The tiles that some ground may touch, borders included, each once and row by row: the order in which they are baked.
std::set<std::pair<int, int>> TilesUnderGround(const std::vector<Shape>& ground, const BakedNavMesh& mesh,
                                               const NavMeshSettings& settings) {
    const float tileSide = settings.cellSize * BakedNavMesh::kTileCells;
    const float border = static_cast<float>(BorderCells(settings)) * settings.cellSize;
    const glm::ivec2 count{CeilToInt((mesh.max.x - mesh.min.x) / tileSide),
                           CeilToInt((mesh.max.z - mesh.min.z) / tileSide)};
    const auto refuse = [] {
        throw std::runtime_error(
            fmt::format("The navigation mesh could not be baked: its ground lies under more than {} tiles",
                        BakedNavMesh::kMostTiles));
    };
    std::set<std::pair<int, int>> tiles; // z before x
    for (const Shape& shape : ground) {
        const Vec3 low = shape.center - shape.Extents() - mesh.min - border;
        const Vec3 high = shape.center + shape.Extents() - mesh.min + border;
        // A tile more on either side, so that rounding here and in the baker's own test can never disagree.
        const glm::ivec2 first =
            glm::max(glm::ivec2{FloorToInt(low.x / tileSide), FloorToInt(low.z / tileSide)} - 1, 0);
        // Both ends are clamped to the mesh, so the extra tile never leads outside it.
        const glm::ivec2 last =
            glm::min(glm::ivec2{FloorToInt(high.x / tileSide), FloorToInt(high.z / tileSide)} + 1, count - 1);
        // Tested in 64 bits before the loops, so that one vast shape is refused without first
        // filling the set. The test after them catches many smaller shapes that add up.
        if (std::int64_t{last.x - first.x + 1} * (last.y - first.y + 1) > BakedNavMesh::kMostTiles) {
            refuse();
        }
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                tiles.emplace(z, x);
            }
        }
        if (tiles.size() > BakedNavMesh::kMostTiles) {
            refuse();
        }
    }
    return tiles;
}

} // namespace

BakedNavMesh BakeNavMesh(const NavMeshGeometry& geometry, const NavMeshSettings& settings) {
    BakedNavMesh mesh;
    if (geometry.ground.empty()) {
        return mesh;
    }
    RequireWithinReach(geometry.ground, "ground");
    RequireWithinReach(geometry.blockers, "a blocker");

    // The bounds start inside out, so the first shape replaces both.
    mesh.min = Vec3{std::numeric_limits<float>::max()};
    mesh.max = -mesh.min;
    for (const Shape& ground : geometry.ground) {
        mesh.min = glm::min(mesh.min, ground.center - ground.Extents());
        mesh.max = glm::max(mesh.max, ground.center + ground.Extents());
    }
    // Snapping the origin to whole cells lines the grid up with coordinates that are multiples of
    // the cell size. The extra cell below gives the lowest face room, as AddTop sinks it by half a
    // cell.
    mesh.min = (glm::round(mesh.min / settings.cellSize) - Vec3{0.f, 1.f, 0.f}) * settings.cellSize;
    mesh.max.y += settings.agentHeight;

    for (const auto& [z, x] : TilesUnderGround(geometry.ground, mesh, settings)) {
        TileBaker{settings, mesh, x, z}.Bake(geometry, mesh.grids);
    }
    return mesh;
}

} // namespace quietus
