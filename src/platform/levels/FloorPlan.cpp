#include "platform/levels/FloorPlan.h"

#include <algorithm>
#include <optional>

namespace quietus {
namespace {

// For each cell, how many wanted cells stand in an unbroken column from it downwards.
class ColumnHeights {
public:
    ColumnHeights(const FloorPlan& plan, const std::function<bool(char)>& isWanted)
        : _size(plan.Size()), _heights(static_cast<std::size_t>(_size.x * _size.y)) {
        for (int z = 0; z < _size.y; ++z) {
            for (int x = 0; x < _size.x; ++x) {
                At(x, z) = isWanted(plan.At({x, z})) ? 1 + (z > 0 ? At(x, z - 1) : 0) : 0;
            }
        }
    }

    std::optional<PlanRectangle> Largest() {
        std::optional<PlanRectangle> largest;
        int largestArea = 0;
        for (int z = _size.y - 1; z >= 0; --z) {
            for (int left = 0; left < _size.x; ++left) {
                int height = _size.y;
                for (int right = left; right < _size.x && At(right, z) > 0; ++right) {
                    height = std::min(height, At(right, z));
                    if (const int area = height * (right - left + 1); area > largestArea) {
                        largestArea = area;
                        largest = PlanRectangle{{left, z - height + 1}, {right, z}};
                    }
                }
            }
        }
        return largest;
    }

    void Remove(const PlanRectangle& taken) {
        for (int x = taken.first.x; x <= taken.last.x; ++x) {
            for (int z = taken.first.y; z < _size.y && At(x, z) > 0; ++z) {
                At(x, z) = std::max(0, z - taken.last.y);
            }
        }
    }

private:
    int& At(int x, int z) { return _heights[z * _size.x + x]; }

    PlanCell _size;
    std::vector<int> _heights;
};

} // namespace

std::vector<PlanRectangle> PlanRectangle::Cells() const {
    std::vector<PlanRectangle> cells;
    for (int z = last.y; z >= first.y; --z) {
        for (int x = first.x; x <= last.x; ++x) {
            cells.push_back({{x, z}, {x, z}});
        }
    }
    return cells;
}

FloorPlan::FloorPlan(std::vector<std::string> rows) : _rows(std::move(rows)) {
    _size.y = static_cast<int>(_rows.size());
    for (const std::string& row : _rows) {
        _size.x = std::max(_size.x, static_cast<int>(row.size()));
    }
    for (std::string& row : _rows) {
        row.resize(static_cast<std::size_t>(_size.x), kOutside);
    }
}

char FloorPlan::At(PlanCell cell) const {
    if (cell.x < 0 || cell.y < 0 || cell.x >= _size.x || cell.y >= _size.y) {
        return kOutside;
    }
    return _rows[static_cast<std::size_t>(_size.y - 1 - cell.y)][static_cast<std::size_t>(cell.x)];
}

std::string FloorPlan::Symbols() const {
    std::string symbols;
    for (const std::string& row : _rows) {
        for (const char symbol : row) {
            if (symbols.find(symbol) == std::string::npos) {
                symbols += symbol;
            }
        }
    }
    return symbols;
}

std::vector<PlanCell> FloorPlan::Find(char symbol) const {
    std::vector<PlanCell> cells;
    for (int z = _size.y - 1; z >= 0; --z) {
        for (int x = 0; x < _size.x; ++x) {
            if (At({x, z}) == symbol) {
                cells.emplace_back(x, z);
            }
        }
    }
    return cells;
}

std::vector<PlanRectangle> FloorPlan::Merge(const std::function<bool(char)>& isWanted) const {
    std::vector<PlanRectangle> rectangles;
    ColumnHeights remaining{*this, isWanted};
    while (const auto largest = remaining.Largest()) {
        rectangles.push_back(*largest);
        remaining.Remove(*largest);
    }
    return rectangles;
}

} // namespace quietus
