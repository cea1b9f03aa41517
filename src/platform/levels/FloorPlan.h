#pragma once

#include "platform/math/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace quietus {

using PlanCell = IntVec2; // x and z

struct PlanRectangle {
    Vec3 Center() const { return {(first.x + last.x) / 2.f, 0.f, (first.y + last.y) / 2.f}; }
    PlanCell Size() const { return last - first + 1; }
    // One rectangle for each.
    std::vector<PlanRectangle> Cells() const;

    PlanCell first{0};
    PlanCell last{0};
};

// A level drawn in characters, one to a square unit. The cell in column x, z rows up from the bottom one, is centred
// on the world's (x, 0, z).
class FloorPlan {
public:
    static constexpr char kOutside = ' ';

    // The top row comes first. Short rows are padded with kOutside.
    explicit FloorPlan(std::vector<std::string> rows);

    char At(PlanCell cell) const;
    PlanCell Size() const { return _size; }
    // Every distinct character, in reading order.
    std::string Symbols() const;
    // In reading order.
    std::vector<PlanCell> Find(char symbol) const;
    // Covers the wanted cells with few rectangles, none overlapping, the largest first.
    std::vector<PlanRectangle> Merge(const std::function<bool(char)>& isWanted) const;

private:
    std::vector<std::string> _rows;
    PlanCell _size{0};
};

} // namespace quietus
