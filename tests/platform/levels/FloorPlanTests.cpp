#include "platform/levels/FloorPlan.h"

#include <gtest/gtest.h>

namespace quietus {
namespace {

// Rooms stacked 300 rows deep between two walls that run the whole way. Their doors line up now and then, so that a
// column of floor may pass through several rooms, and taking one block out changes heights far above it.
FloorPlan TallPlan() {
    constexpr int kRows = 300;
    std::vector<std::string> rows;
    for (int z = kRows - 1; z >= 0; --z) {
        std::string row = "#...........#";
        if (z % 6 == 0) {
            row = std::string(row.size(), '#');
            row.replace(1 + z / 6 % 4 * 3, 2, "..");
        } else if (z % 6 == 3) {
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
        std::vector<std::string> covered(static_cast<std::size_t>(plan.Size().y), std::string(width, '0'));
        std::vector<std::string> expected = covered;
        for (int z = 0; z < plan.Size().y; ++z) {
            for (int x = 0; x < plan.Size().x; ++x) {
                expected[z][x] = plan.At({x, z}) == wanted ? '1' : '0';
            }
        }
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

    const std::vector<PlanRectangle> walls = plan.Merge([](char symbol) { return symbol == '#'; });
    ASSERT_GE(walls.size(), 2u);
    EXPECT_EQ(walls[0].Size(), PlanCell(1, plan.Size().y));
    EXPECT_EQ(walls[1].Size(), PlanCell(1, plan.Size().y));
}

} // namespace
} // namespace quietus
