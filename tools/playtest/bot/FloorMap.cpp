/*
 * Grows a lattice of walkable spots outward from a starting point and answers distance questions
 * about it. The constructor adds the first spot and then links spots in the order they were added;
 * linking appends the neighbours it discovers, so the loop runs on until the reachable floor is
 * used up. The cell map, positions and links are filled together by Add, so one spot number
 * indexes them all. The queries only read, and a revision number tells when the mesh has moved on.
 */
#include "playtest/bot/FloorMap.h"

#include "platform/navigation/NavigationWorld.h"
#include "playtest/CommandTable.h"

#include <queue>

namespace quietus {
namespace {

// A spot may sit this far from its lattice point, so that a gap between two props is found wherever it lies.
constexpr float kSpotSlack = 0.26f;
// A spot already placed has an exact position, so a step towards it must end much closer than one
// towards a bare lattice point.
constexpr float kArrivalSlack = 0.08f;

} // namespace

FloorMap::FloorMap(const Vec3& start) {
    const NavMesh* mesh = NavigationWorld::Instance().Mesh();
    if (!mesh) {
        throw CommandFailure("the level has no floor to walk on");
    }
    _meshRevision = NavigationWorld::Instance().Revision();
    Add(CellOf(start), Flat(mesh->NearestPoint(start).value_or(start)));
    // Size is read again on each pass because linking adds spots, and those have to be visited
    // too.
    for (Spot spot = 0; spot < Size(); ++spot) {
        LinkToNeighbours(spot, *mesh);
    }
}

bool FloorMap::IsOutOfDate() const {
    NavigationWorld& world = NavigationWorld::Instance();
    // Without a mesh the map counts as current, since building another one would throw.
    return world.Mesh() && world.Revision() != _meshRevision;
}

FloorMap::Cell FloorMap::CellOf(const Vec3& point) {
    return {RoundToInt(point.x / kSpacing), RoundToInt(point.z / kSpacing)};
}

FloorMap::Spot FloorMap::Add(const Cell& cell, const Vec3& position) {
    _cells.push_back(cell);
    _positions.push_back(position);
    _links.emplace_back();
    return _spots[cell] = Size() - 1;
}

void FloorMap::LinkToNeighbours(Spot spot, const NavMesh& mesh) {
    constexpr auto kSteps = std::to_array<Cell>({{0, 1}, {1, 0}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}});
    // A copy is needed: Add may reallocate the positions while this is in use.
    const Vec3 from = Position(spot);
    for (const auto& [across, along] : kSteps) {
        const Cell cell{_cells[spot].first + across, _cells[spot].second + along};
        const auto known = _spots.find(cell);
        const bool isNew = known == _spots.end();
        // A new cell is aimed at by its lattice point, but the spot is stored where the slide
        // ended, up to 0.26 away. Later steps to it aim at that stored place.
        const Vec3 aim = isNew ? Vec3(cell.first, 0, cell.second) * kSpacing : Position(known->second);
        const Vec3 end = Flat(mesh.Slide(from, aim - from));
        if (Distance(end, aim) <= (isNew ? kSpotSlack : kArrivalSlack)) {
            const Spot neighbour = isNew ? Add(cell, end) : known->second;
            _links[spot].push_back({neighbour, Distance(from, end)});
        }
    }
}

FloorMap::Spot FloorMap::Nearest(const Vec3& point) const {
    if (const auto found = _spots.find(CellOf(point)); found != _spots.end()) {
        return found->second;
    }
    // The cell lookup failed, so this scans the whole floor. There is at least one spot, the one
    // from the constructor.
    const auto gap = [&](const Vec3& position) { return SquaredLength(Flat(position - point)); };
    return static_cast<Spot>(std::ranges::min_element(_positions, {}, gap) - _positions.begin());
}

std::vector<FloorMap::Spot> FloorMap::Within(const Vec3& point, float radius) const {
    const auto [x, z] = CellOf(point);
    // The extra cell allows for spots and the point lying off their lattice points. A radius of
    // 0.75 searches 3 cells each way.
    const int cells = CeilToInt(radius / kSpacing) + 1;
    std::vector<Spot> spots;
    for (int column = x - cells; column <= x + cells; ++column) {
        const auto end = _spots.upper_bound({column, z + cells});
        for (auto entry = _spots.lower_bound({column, z - cells}); entry != end; ++entry) {
            if (HorizontalDistance(Position(entry->second), point) <= radius) {
                spots.push_back(entry->second);
            }
        }
    }
    return spots;
}

FloorMap::Field FloorMap::DistancesFrom(std::span<const Spot> sources, const Field& toll) const {
    using Entry = std::pair<float, Spot>;
    Field distances(Size(), kUnreachable);
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const auto offer = [&](Spot spot, float distance) {
        if (distance < distances[spot]) {
            distances[spot] = distance;
            open.emplace(distance, spot);
        }
    };
    for (const Spot source : sources) {
        offer(source, 0.f);
    }
    while (!open.empty()) {
        const auto [distance, spot] = open.top();
        open.pop();
        // A spot is queued again whenever a shorter way is found, so entries that no longer match
        // the record are skipped.
        if (distance == distances[spot]) {
            for (const Link& link : Links(spot)) {
                // The toll is that of the spot nearer the source. Seen from someone walking to the
                // source, it is the spot being entered.
                offer(link.to, distance + link.length * (1.f + (toll.empty() ? 0.f : toll[spot])));
            }
        }
    }
    return distances;
}

FloorMap::Field FloorMap::DistancesFrom(const Vec3& point, const Field& toll) const {
    return DistancesFrom(std::array{Nearest(point)}, toll);
}

} // namespace quietus
