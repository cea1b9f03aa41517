#include "platform/levels/FloorPlan.h"

#include <algorithm>
#include <optional>
#include <set>

namespace quietus {
namespace {

// For each cell, how many wanted cells stand in an unbroken column from it downwards; and for each row, the largest
// rectangle whose top edge lies in it. Taking a rectangle out changes the heights of its own columns only, from its
// bottom row up to where they break, so only those rows are looked at again.
class ColumnHeights {
public:
    ColumnHeights(const FloorPlan& plan, const std::function<bool(char)>& isWanted)
        : _size(plan.Size()),
          _heights(static_cast<std::size_t>(_size.x) * static_cast<std::size_t>(_size.y)),
          _largestInRow(static_cast<std::size_t>(_size.y)) {
        for (int z = 0; z < _size.y; ++z) {
            for (int x = 0; x < _size.x; ++x) {
                At(x, z) = isWanted(plan.At({x, z})) ? 1 + (z > 0 ? At(x, z - 1) : 0) : 0;
            }
        }
        RefreshRows(0, _size.y - 1);
    }

    // On a tie, the top-most, then the left-most, then the narrowest.
    std::optional<PlanRectangle> Largest() const {
        if (_rowsByArea.empty()) {
            return std::nullopt;
        }
        return _largestInRow[static_cast<std::size_t>(_rowsByArea.rbegin()->second)].rectangle;
    }

    void Remove(const PlanRectangle& taken) {
        int highestChanged = taken.last.y;
        for (int x = taken.first.x; x <= taken.last.x; ++x) {
            for (int z = taken.first.y; z < _size.y && At(x, z) > 0; ++z) {
                At(x, z) = std::max(0, z - taken.last.y);
                highestChanged = std::max(highestChanged, z);
            }
        }
        RefreshRows(taken.first.y, highestChanged);
    }

private:
    struct RowBest {
        int area = 0;
        PlanRectangle rectangle;
    };

    int& At(int x, int z) { return _heights[Index(x, z)]; }
    int At(int x, int z) const { return _heights[Index(x, z)]; }
    std::size_t Index(int x, int z) const {
        return static_cast<std::size_t>(z) * static_cast<std::size_t>(_size.x) + static_cast<std::size_t>(x);
    }

    void RefreshRows(int lowest, int highest) {
        for (int z = lowest; z <= highest; ++z) {
            RowBest& best = _largestInRow[static_cast<std::size_t>(z)];
            const int oldArea = best.area;
            best = LargestWithTopIn(z);
            if (best.area != oldArea) {
                _rowsByArea.erase({oldArea, z});
                if (best.area > 0) {
                    _rowsByArea.emplace(best.area, z);
                }
            }
        }
    }

    // Each column stands for the tallest rectangle as high as it that spans it, as wide as its neighbours allow. The
    // columns still waiting to learn how far right theirs reaches are kept in order of height, lowest first.
    RowBest LargestWithTopIn(int z) {
        RowBest best;
        _rising.clear();
        for (int x = 0; x <= _size.x; ++x) {
            const int height = x < _size.x ? At(x, z) : 0;
            while (!_rising.empty() && At(_rising.back(), z) >= height) {
                const int top = At(_rising.back(), z);
                _rising.pop_back();
                const int left = _rising.empty() ? 0 : _rising.back() + 1;
                const int area = top * (x - left);
                const bool readsFirst =
                    left < best.rectangle.first.x || (left == best.rectangle.first.x && x - 1 < best.rectangle.last.x);
                if (area > best.area || (area > 0 && area == best.area && readsFirst)) {
                    best = {area, {{left, z - top + 1}, {x - 1, z}}};
                }
            }
            _rising.push_back(x);
        }
        return best;
    }

    PlanCell _size;
    std::vector<int> _heights;
    std::vector<RowBest> _largestInRow;
    std::set<std::pair<int, int>> _rowsByArea; // area and row, of each row that has a rectangle
    std::vector<int> _rising;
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
