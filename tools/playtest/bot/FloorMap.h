#pragma once

#include "platform/math/Math.h"

#include <limits>
#include <map>
#include <span>
#include <vector>

namespace quietus {

class NavMesh;

// The floor that can be walked to from one place, as a lattice of spots half a unit apart. It is a snapshot: a door
// that opens or a pane that breaks calls for a new one.
class FloorMap {
public:
    using Spot = int;
    // One number for each spot.
    using Field = std::vector<float>;

    struct Link {
        Spot to = 0;
        float length = 0.f;
    };

    static constexpr float kSpacing = 0.5f;
    static constexpr float kUnreachable = std::numeric_limits<float>::infinity();

    explicit FloorMap(const Vec3& start);

    bool IsOutOfDate() const;

    int Size() const { return static_cast<int>(_positions.size()); }
    const Vec3& Position(Spot spot) const { return _positions[spot]; }
    const std::vector<Link>& Links(Spot spot) const { return _links[spot]; }

    // At any distance, and through walls.
    Spot Nearest(const Vec3& point) const;
    float GapTo(const Vec3& point) const { return HorizontalDistance(Position(Nearest(point)), point); }
    std::vector<Spot> Within(const Vec3& point, float radius) const;

    // How far each spot is from the nearest source. A toll, if given, is added to each unit walked over its spot.
    Field DistancesFrom(std::span<const Spot> sources, const Field& toll = {}) const;
    Field DistancesFrom(const Vec3& point, const Field& toll = {}) const;

private:
    using Cell = std::pair<int, int>;

    static Cell CellOf(const Vec3& point);
    Spot Add(const Cell& cell, const Vec3& position);
    void LinkToNeighbours(Spot spot, const NavMesh& mesh);

    std::map<Cell, Spot> _spots;
    std::vector<Cell> _cells;
    std::vector<Vec3> _positions;
    std::vector<std::vector<Link>> _links;
    unsigned _meshRevision = 0;
};

} // namespace quietus
