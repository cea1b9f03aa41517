/*
 * Answers path, nearest-point and sliding queries on a Detour mesh that can be carved and restored
 * while in use. The constructor bakes the geometry into grids, and Tiles stores each grid in a
 * tile cache and builds its mesh tile from it. Queries first snap their points to a polygon and
 * then work from that polygon. Carve and Restore queue obstacle changes in the cache and rebuild
 * the touched tiles before they return, which outdates polygon references, so none is kept between
 * calls.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/content/Describe.h"
#include "platform/navigation/NavMeshBaker.h"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <fmt/core.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace quietus {
namespace {

constexpr int kMaxPolygonsPerTile = 512;
constexpr int kMaxCarvings = 512;
constexpr int kMaxSearchNodes = 2048;
// A route through more polygons than this is cut short by findPath and then reported as Partial.
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxCorners = 128;
constexpr int kMaxSlidePolygons = 32;
constexpr float kOutlineError = 0.9f; // cells by which an edge may stray from the true outline
constexpr float kOnMeshReach = 0.05f; // world units
constexpr float kSnapReach = 1.5f;    // how far off the mesh a path's end may lie
constexpr float kVerticalReach = 3.f;
constexpr float kSameCorner = 0.01f;

// Only the failure bit counts. Detour also sets detail bits on successful calls, such as for a
// partial path or a full buffer, and those pass.
void Require(dtStatus status, const char* action) {
    if (dtStatusFailed(status)) {
        throw std::runtime_error(std::string{"The navigation mesh failed to "} + action);
    }
}

// A level's tiles come to a few hundred kilobytes, so they are kept as they are.
struct PlainStorage final : dtTileCacheCompressor {
    // The cache sizes its buffers by this answer, so it must cover everything that compress
    // writes; a plain copy needs exactly the input size.
    int maxCompressedSize(int size) override { return size; }

    dtStatus compress(const unsigned char* from, int size, unsigned char* to, int, int* written) override {
        std::memcpy(to, from, static_cast<std::size_t>(size));
        *written = size;
        return DT_SUCCESS;
    }

    dtStatus decompress(const unsigned char* from, int size, unsigned char* to, int room, int* written) override {
        return compress(from, size, to, room, written);
    }
};

struct AllWalkable final : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* tile, unsigned char*, unsigned short* flags) override {
        // The default dtQueryFilter accepts a polygon only if it shares a flag bit with the
        // filter, so polygons left at zero would be invisible to every query.
        std::fill_n(flags, tile->polyCount, 1);
    }
};

struct MeshPoint {
    dtPolyRef polygon = 0; // good only until the next carving
    Vec3 position{0.f};
};

dtTileCacheLayerHeader HeaderOf(const WalkableGrid& grid) {
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = grid.tileX;
    header.ty = grid.tileZ;
    // Storeys over the same tile position differ only in this number, which lets them sit side by
    // side in the cache.
    header.tlayer = grid.storey;
    std::copy_n(glm::value_ptr(grid.min), 3, header.bmin);
    std::copy_n(glm::value_ptr(grid.max), 3, header.bmax);
    header.width = header.height = BakedNavMesh::kTileCells;
    // Detour calls the second horizontal axis y here, so the grid's z cells go to miny and maxy,
    // and its y cells to hmin and hmax.
    header.minx = static_cast<unsigned char>(grid.firstUsedCell.x);
    header.maxx = static_cast<unsigned char>(grid.lastUsedCell.x);
    header.miny = static_cast<unsigned char>(grid.firstUsedCell.z);
    header.maxy = static_cast<unsigned char>(grid.lastUsedCell.z);
    header.hmin = static_cast<unsigned short>(grid.firstUsedCell.y);
    header.hmax = static_cast<unsigned short>(grid.lastUsedCell.y);
    return header;
}

} // namespace

void NavMeshSettings::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, agentRadius, agentHeight, stepHeight);
    // A mesh's cells grow with the square of one over this.
    fields("cellSize", cellSize, Within{0.0625, 1}); // world units
}

// The cache keeps pointers to the allocator, storage and flags, and the query keeps one to the
// mesh. They must therefore stay at their addresses, and being declared first they outlive their
// users on destruction.
struct NavMesh::Tiles {
    Tiles(const BakedNavMesh& baked, const NavMeshSettings& settings) : min(baked.min), max(baked.max) {
        dtTileCacheParams cacheLayout{};
        std::copy_n(glm::value_ptr(min), 3, cacheLayout.orig);
        cacheLayout.cs = cacheLayout.ch = settings.cellSize;
        cacheLayout.width = cacheLayout.height = BakedNavMesh::kTileCells;
        cacheLayout.walkableHeight = settings.agentHeight;
        cacheLayout.walkableRadius = settings.agentRadius;
        cacheLayout.walkableClimb = settings.stepHeight;
        cacheLayout.maxSimplificationError = kOutlineError;
        // The spare tile keeps the capacity above zero when nothing was baked.
        cacheLayout.maxTiles = static_cast<int>(baked.grids.size()) + 1;
        cacheLayout.maxObstacles = kMaxCarvings;
        Require(cache.init(&cacheLayout, &allocator, &storage, &flags), "make its tile store");

        const float tileSide = settings.cellSize * BakedNavMesh::kTileCells;
        // With 32-bit polygon references, the tile count and the polygon cap share the bits with a
        // salt, and init fails when too few are left for it. Raising either number can therefore
        // make large levels fail to load.
        const dtNavMeshParams meshLayout{
            {min.x, min.y, min.z}, tileSide, tileSide, cacheLayout.maxTiles, kMaxPolygonsPerTile};
        Require(mesh.init(&meshLayout), "lay out its tiles");
        Require(query.init(&mesh, kMaxSearchNodes), "prepare for queries");
        for (const WalkableGrid& grid : baked.grids) {
            Add(grid);
        }
    }

    void Add(const WalkableGrid& grid) {
        dtTileCacheLayerHeader header = HeaderOf(grid);
        unsigned char* data = nullptr;
        int size = 0;
        Require(dtBuildTileCacheLayer(&storage, &header, grid.heights.data(), grid.areas.data(),
                                      grid.connections.data(), &data, &size),
                "pack a tile");
        dtCompressedTileRef tile = 0;
        // With this flag the cache takes ownership of the data and frees it, so it must not be
        // freed here.
        Require(cache.addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, &tile), "store a tile");
        Require(cache.buildNavMeshTile(tile, &mesh), "build a tile");
    }

    // One update call rebuilds at most one tile, so it is repeated until the cache reports that
    // nothing is pending. Until then queries would still see the old ground.
    void RebuildChanged() {
        for (bool upToDate = false; !upToDate;) {
            Require(cache.update(0.f, &mesh, &upToDate), "rebuild a tile");
        }
    }

    // The box reaches at least 3 units up and down even for a tiny horizontal reach, so a point at
    // a character's centre still finds the floor. The status is not needed: a polygon of 0 means
    // that nothing was found.
    std::optional<MeshPoint> Within(Vec3 point, float reach) const {
        const Vec3 box{reach, std::max(reach, kVerticalReach), reach};
        MeshPoint nearest;
        query.findNearestPoly(glm::value_ptr(point), glm::value_ptr(box), &filter, &nearest.polygon,
                              glm::value_ptr(nearest.position));
        // The box finds polygons by their bounds, so one beyond the reach need not be the nearest.
        if (nearest.polygon == 0 || HorizontalDistance(nearest.position, point) > reach) {
            return std::nullopt;
        }
        return nearest;
    }

    // The narrow search goes first so that a point over the mesh takes the ground in its own
    // column. The wide one alone could prefer a ledge to the side that is nearer in height.
    std::optional<MeshPoint> Snap(Vec3 point) const {
        const auto onMesh = Within(point, kOnMeshReach);
        return onMesh ? onMesh : Within(point, kSnapReach);
    }

    std::optional<MeshPoint> Nearest(Vec3 point) const {
        if (const auto near = Snap(point)) {
            return near;
        }
        // Clamping leaves the point at most one span outside the bounds on each axis. The farthest
        // spot of the mesh is then less than 2.5 spans away horizontally, which the reach of 4
        // covers.
        const float span = glm::distance(min, max);
        return Within(glm::clamp(point, min - span, max + span), 4.f * span);
    }

    bool IsStraightWalk(const MeshPoint& from, Vec3 to) const {
        dtRaycastHit hit{};
        const dtStatus status =
            query.raycast(from.polygon, glm::value_ptr(from.position), glm::value_ptr(to), &filter, 0, &hit);
        // The ray's t is the fraction of the way at which it meets an edge, and a huge number when
        // it meets none. The hit has no room for the crossed polygons, which sets a detail bit but
        // not a failure.
        return dtStatusSucceed(status) && hit.t >= 1.f;
    }

    // Finds a corridor of polygons first and then pulls a string through it to get the corners.
    // When the goal cannot be reached, findPath succeeds with a corridor to the polygon it found
    // nearest to it.
    NavMeshPathStatus Search(const MeshPoint& from, const MeshPoint& to, std::vector<Vec3>& corners) const {
        std::array<dtPolyRef, kMaxPathPolygons> corridor{};
        int length = 0;
        Require(query.findPath(from.polygon, to.polygon, glm::value_ptr(from.position), glm::value_ptr(to.position),
                               &filter, corridor.data(), &length, kMaxPathPolygons),
                "search for a path");

        // Should the corridor be empty, the index wraps round and at() throws instead of reading
        // outside the array.
        const dtPolyRef last = corridor.at(static_cast<std::size_t>(length - 1));
        Vec3 end = to.position;
        if (last != to.polygon) {
            // The goal lies outside a partial corridor, so the path ends at the closest point of
            // its last polygon.
            query.closestPointOnPoly(last, glm::value_ptr(to.position), glm::value_ptr(end), nullptr);
        }

        int count = 0;
        // Detour writes straight into the vector as packed floats, three to a corner, so it needs
        // its full size beforehand and is cut to the real count afterwards.
        corners.resize(kMaxCorners);
        query.findStraightPath(glm::value_ptr(from.position), glm::value_ptr(end), corridor.data(), length,
                               glm::value_ptr(corners[0]), nullptr, nullptr, &count, kMaxCorners);
        corners.resize(static_cast<std::size_t>(count));
        return last == to.polygon ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    }

    // The search bends at tile corners in open ground, and a walker that stands on its next corner would stall.
    void SkipNeedlessCorners(const MeshPoint& from, std::vector<Vec3>& corners) const {
        // The first and last corners always stay. With start, A, B and end, A goes if B can be
        // walked to directly, and then B is tested against end in the same way; the loop stops at
        // the first corner that is needed.
        while (corners.size() > 2 &&
               (HorizontalDistance(from.position, corners[1]) < kSameCorner || IsStraightWalk(from, corners[2]))) {
            corners.erase(corners.begin() + 1);
        }
    }

    Vec3 min;
    Vec3 max;
    dtTileCacheAlloc allocator;
    PlainStorage storage;
    AllWalkable flags;
    dtTileCache cache;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMesh::NavMesh(const NavMeshGeometry& geometry, const NavMeshSettings& settings)
    : _settings(settings), _tiles(std::make_unique<Tiles>(BakeNavMesh(geometry, settings), settings)) {}

// Defined here because unique_ptr can destroy Tiles only where its definition is known.
NavMesh::~NavMesh() = default;

void NavMesh::CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path) const {
    // Cleared first, so that an invalid path never carries the corners of an earlier one.
    path.corners.clear();
    const auto start = _tiles->Snap(from);
    const auto end = _tiles->Snap(to);
    if (!start || !end) {
        path.status = NavMeshPathStatus::Invalid;
    } else if (_tiles->IsStraightWalk(*start, end->position)) {
        // Open ground needs no search: the ray has already proved that the two snapped ends see
        // each other.
        path.status = NavMeshPathStatus::Complete;
        path.corners = {start->position, end->position};
    } else {
        path.status = _tiles->Search(*start, *end, path.corners);
        _tiles->SkipNeedlessCorners(*start, path.corners);
    }
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point) const {
    const auto nearest = _tiles->Nearest(point);
    return nearest ? std::optional{nearest->position} : std::nullopt;
}

// The step is flat: offset.y is ignored, and the height comes from snapping the start. Without a
// mesh to snap to, the point comes back unmoved.
Vec3 NavMesh::Slide(Vec3 from, Vec3 offset) const {
    const auto start = _tiles->Nearest(from);
    if (!start) {
        return from;
    }
    const Vec3 target = start->position + Vec3{offset.x, 0.f, offset.z};
    // Starting here means that a query which fails before writing a result amounts to no step.
    Vec3 end = start->position;
    std::array<dtPolyRef, kMaxSlidePolygons> crossed{};
    int count = 0;
    _tiles->query.moveAlongSurface(start->polygon, glm::value_ptr(start->position), glm::value_ptr(target),
                                   &_tiles->filter, glm::value_ptr(end), crossed.data(), &count, kMaxSlidePolygons);
    return end;
}

NavMesh::CarvingId NavMesh::Carve(const Shape& box) {
    if (!IsWithinReach(box)) {
        throw std::runtime_error(
            fmt::format("The navigation mesh cannot carve out a box that reaches beyond {} units", kWorldReach));
    }
    // The tile store rounds outwards by half a cell by itself.
    const float margin = _settings.agentRadius - _settings.cellSize / 2.f;
    // The box also grows downwards by the agent's height, so that ground without headroom beneath
    // it is carved out too.
    const Vec3 halfSize = box.halfSize + Vec3{margin, _settings.agentHeight, margin};
    const float yaw = YawOf(box.axes[2]) * kDegreesToRadians;

    // It also forgets all but eight of the tiles that an obstacle may touch, so a long box goes in as several.
    const float longestHalf = _settings.cellSize * BakedNavMesh::kTileCells / 3.f;
    const glm::ivec3 pieces{CeilToInt(halfSize.x / longestHalf), 1, CeilToInt(halfSize.z / longestHalf)};
    // Multiplied in 64 bits so that a huge box cannot overflow the test, and checked before
    // anything is carved. Room taken by earlier carvings shows up only when a piece is added.
    if (std::int64_t{pieces.x} * pieces.z > kMaxCarvings) {
        throw std::runtime_error(fmt::format(
            "The navigation mesh cannot carve out a box {} by {} units, in more pieces than the {} that it holds",
            box.halfSize.x * 2.f, box.halfSize.z * 2.f, kMaxCarvings));
    }
    const Vec3 pieceHalf = halfSize / Vec3{pieces};
    CarvingId carving;
    try {
        for (int i = 0; i < pieces.x * pieces.z; ++i) {
            // The pieces are laid out row by row in the box's own axes. A half size of 6 in three
            // pieces gives halves of 2 and offsets of -4, 0 and 4.
            const Vec3 offset = pieceHalf * (2.f * Vec3(i % pieces.x, 0, i / pieces.x) + 1.f) - halfSize;
            const Vec3 center = box.center + box.axes * offset;
            dtObstacleRef piece = 0;
            Require(_tiles->cache.addBoxObstacle(glm::value_ptr(center), glm::value_ptr(pieceHalf), yaw, &piece),
                    "carve an obstacle, having no room left for it");
            // Recorded before the rebuild, so that a failure there still lets the handler below
            // remove this piece.
            carving.push_back(piece);
            // Rebuilding after each piece also empties the cache's short request queue, which a
            // box of many pieces could otherwise fill.
            _tiles->RebuildChanged();
        }
    } catch (...) {
        Restore(carving); // so that the mesh is as it was
        throw;
    }
    return carving;
}

// Removal is only queued until the rebuild, which also frees the obstacle's slot. Tiles are
// rebuilt from their stored grids less the obstacles that remain, so ground that another carving
// overlaps stays cut out.
void NavMesh::Restore(const CarvingId& carving) {
    for (const dtObstacleRef piece : carving) {
        Require(_tiles->cache.removeObstacle(piece), "remove an obstacle");
        _tiles->RebuildChanged();
    }
}

} // namespace quietus
