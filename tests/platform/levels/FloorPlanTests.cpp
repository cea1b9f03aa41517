/*
 * Tests how a plan drawn in characters is merged into rectangles, each time the largest first. A
 * tall, regular plan checks coverage and order at a size where the slow search would take too
 * long. Many small random plans are then compared block by block with MergedOneByOne, a plain
 * search that spells out the rule, ties included.
 */
#include "platform/levels/FloorPlan.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <tuple>

namespace quietus {
namespace {

// Rooms stacked 300 rows deep between two walls that run the whole way. Their doors line up now and then, so that a
// column of floor may pass through several rooms, and taking one block out changes heights far above it.
FloorPlan TallPlan() {
    constexpr int kRows = 300;
    std::vector<std::string> rows;
    // Rows are listed from the highest z down to 0, so the text reads with the far end on top.
    for (int z = kRows - 1; z >= 0; --z) {
        std::string row = "#...........#";
        // Every sixth row is a wall with a door two cells wide. The door starts at column 1, 4, 7
        // and 10 for z = 0, 6, 12 and 18, and is back at column 1 for z = 24.
        if (z % 6 == 0) {
            row = std::string(row.size(), '#');
            row.replace(1 + z / 6 % 4 * 3, 2, "..");
        } else if (z % 6 == 3) {
            // The middle row of a room has two single pillars and a patch of another symbol beside
            // the second, which break up the open floor.
            row[4] = row[8] = '#';
            row.replace(9, 2, "gg");
        }
        rows.push_back(row);
    }
    return FloorPlan(std::move(rows));
}

TEST(FloorPlan, MergesATallPlanIntoBlocksThatCoverEachWantedCellOnceLargestFirst) {
    const FloorPlan plan = TallPlan();
    for (const char wanted : std::string("#.g")) {
        const std::vector<PlanRectangle> blocks = plan.Merge([&](char symbol) { return symbol == wanted; });
        const auto width = static_cast<std::size_t>(plan.Size().x);
        // Each cell is a digit that counts up from '0'. A wanted cell covered once ends as '1'.
        // One covered twice becomes '2', and so does an unwanted cell at its first covering, so
        // neither can pass for a match.
        std::vector<std::string> covered(static_cast<std::size_t>(plan.Size().y), std::string(width, '0'));
        std::vector<std::string> expected = covered;
        for (int z = 0; z < plan.Size().y; ++z) {
            for (int x = 0; x < plan.Size().x; ++x) {
                expected[z][x] = plan.At({x, z}) == wanted ? '1' : '0';
            }
        }
        // Starting from the area of the whole plan lets the first block through whatever its size.
        int largest = plan.Size().x * plan.Size().y;
        for (const PlanRectangle& block : blocks) {
            EXPECT_LE(block.Size().x * block.Size().y, largest) << wanted;
            largest = block.Size().x * block.Size().y;
            for (int z = block.first.y; z <= block.last.y; ++z) {
                for (int x = block.first.x; x <= block.last.x; ++x) {
                    covered[z][x] += plan.At({x, z}) == wanted ? 1 : 2;
                }
            }
        }
        EXPECT_EQ(covered, expected) << "where '" << wanted << "' is left out, covered twice or wrongly";
    }

    // The outer walls are 300 cells each, far more than any wall across a room, so they come
    // first, and neither may be cut by the cross walls that touch them.
    const std::vector<PlanRectangle> walls = plan.Merge([](char symbol) { return symbol == '#'; });
    ASSERT_GE(walls.size(), 2u);
    EXPECT_EQ(walls[0].Size(), PlanCell(1, plan.Size().y));
    EXPECT_EQ(walls[1].Size(), PlanCell(1, plan.Size().y));
}

// The merge the slow way: of all rectangles of the cells still wanted, take the largest, and on a tie the top-most,
// then the left-most, then the narrowest.
std::vector<PlanRectangle> MergedOneByOne(const FloorPlan& plan, char wanted) {
    const PlanCell size = plan.Size();
    std::vector<std::vector<bool>> remaining(size.y, std::vector<bool>(size.x));
    for (int z = 0; z < size.y; ++z) {
        for (int x = 0; x < size.x; ++x) {
            remaining[z][x] = plan.At({x, z}) == wanted;
        }
    }
    // A block taken earlier has cleared its cells, so this also keeps later blocks from
    // overlapping it.
    const auto isWhole = [&](const PlanRectangle& rectangle) {
        for (int z = rectangle.first.y; z <= rectangle.last.y; ++z) {
            for (int x = rectangle.first.x; x <= rectangle.last.x; ++x) {
                if (!remaining[z][x]) {
                    return false;
                }
            }
        }
        return true;
    };
    // Tuples compare from left to right, and the negated columns make the smaller one win. Area,
    // top, left and right together fix the bottom as well, so no two rectangles share a rank and
    // the order of the loops below does not matter.
    const auto rank = [](const PlanRectangle& rectangle) {
        return std::tuple(rectangle.Size().x * rectangle.Size().y, rectangle.last.y, -rectangle.first.x,
                          -rectangle.last.x);
    };
    std::vector<PlanRectangle> blocks;
    // Each round clears at least one cell, so this ends once no wanted cell remains.
    for (;;) {
        std::optional<PlanRectangle> best;
        for (int bottom = 0; bottom < size.y; ++bottom) {
            for (int top = bottom; top < size.y; ++top) {
                for (int left = 0; left < size.x; ++left) {
                    for (int right = left; right < size.x; ++right) {
                        const PlanRectangle candidate{{left, bottom}, {right, top}};
                        // The rank is compared first because it is cheap, while isWhole may walk
                        // over every cell of the candidate.
                        if ((!best || rank(candidate) > rank(*best)) && isWhole(candidate)) {
                            best = candidate;
                        }
                    }
                }
            }
        }
        if (!best) {
            return blocks;
        }
        blocks.push_back(*best);
        for (const PlanRectangle& cell : best->Cells()) {
            remaining[cell.first.y][cell.first.x] = false;
        }
    }
}

// Comparing text instead of rectangles lets a failed check print both lists in full.
std::string Listed(const std::vector<PlanRectangle>& blocks) {
    std::string text;
    for (const PlanRectangle& block : blocks) {
        text += fmt::format("[{},{} to {},{}] ", block.first.x, block.first.y, block.last.x, block.last.y);
    }
    return text;
}

// Where several blocks are as large, which comes first decides how the rest is cut, so the order is pinned.
TEST(FloorPlan, BreaksTiesInTheMergeTopMostThenLeftMostThenNarrowest) {
    // A fixed seed repeats the same plans on each run, so a failure can be looked into.
    std::mt19937 random(19);
    for (int round = 0; round < 1500; ++round) {
        // At most 7 by 7 keeps the slow search affordable: 28 spans of columns times 28 of rows
        // make 784 candidates a round.
        const int columns = std::uniform_int_distribution(1, 7)(random);
        const int rows = std::uniform_int_distribution(1, 7)(random);
        // The share of floor changes with each round. Dense plans have many rectangles of equal
        // size, and at 1.0 the whole plan is a single block.
        std::bernoulli_distribution isFloor(std::array{0.5, 0.75, 0.9, 1.0}[round % 4]);
        std::vector<std::string> cells(rows, std::string(columns, '#'));
        std::string drawn;
        for (std::string& row : cells) {
            for (char& cell : row) {
                cell = isFloor(random) ? '.' : '#';
            }
            drawn += row + '\n';
        }
        const FloorPlan plan(cells);
        ASSERT_EQ(Listed(plan.Merge([](char symbol) { return symbol == '.'; })), Listed(MergedOneByOne(plan, '.')))
            << "in the plan\n"
            << drawn;
    }
}

} // namespace
} // namespace quietus
