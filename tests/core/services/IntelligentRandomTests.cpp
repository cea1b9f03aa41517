/*
 * Exercises weighted draws and plain ranges from the random helpers, both by statistics over many
 * draws and by cases with one possible answer. The last test pins how unusable tables are refused,
 * which differs from method to method.
 */
#include "core/random/IntelligentRandom.h"
#include "support/PlatformTest.h"

namespace quietus {
namespace {

using Table = std::vector<DataRandom>;
using WeightedDraws = PlatformTest;

TEST_F(WeightedDraws, FollowTheirWeights) {
    constexpr int kDraws = 20'000;
    const Table percents{{0, 10}, {1, 0}, {2, 90}};
    // The weights total 5, so 0.5 is a tenth, the same share as 10 out of 100 in the other table.
    const Table weights{{0, 0.5f}, {1, 0}, {2, 4.5f}};
    std::array<int, 3> byPercent{};
    std::array<int, 3> byWeight{};
    for (int i = 0; i < kDraws; ++i) {
        ++byPercent.at(IntelligentRandom::CustomRandom(percents));
        ++byWeight.at(IntelligentRandom::CustomRandomWithFloatingRange(weights));
    }
    for (const auto& counts : {byPercent, byWeight}) {
        // That is 2000 expected hits, give or take 200.
        EXPECT_NEAR(counts[0], kDraws * 0.1, kDraws * 0.01);
        EXPECT_EQ(counts[1], 0);
    }
}

TEST_F(WeightedDraws, NeverReachTheUpperBound) {
    // The very next float after 1, so 1 is the one value below the upper bound.
    const float next = std::nextafter(1.f, 2.f);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(Random::Range(1.f, next), 1.f);
        EXPECT_EQ(Random::Range(3, 4), 3);
    }
    EXPECT_EQ(IntelligentRandom::GetRandomWithField(std::vector<RandomField>{{3, 3}}), 3);
}

TEST_F(WeightedDraws, WithoutRepetitionGiveEachEntryOnce) {
    // Despite the lopsided weights both entries must come, since two are drawn from two without
    // repetition.
    const Table table{{1, 1}, {2, 1000}};
    EXPECT_THAT(IntelligentRandom::GenerateRandomRarities(table, 2, false),
                ::testing::UnorderedElementsAreArray(table));
    EXPECT_EQ(IntelligentRandom::GenerateRandomRarities(table, 5, true).size(), 5U);
    EXPECT_THAT(IntelligentRandom::GetNotRepeatedValues(table, 2), ::testing::UnorderedElementsAreArray(table));
}

TEST_F(WeightedDraws, RefuseTablesThatCannotServe) {
    const Table weightless{{1, 0}, {2, 0}};
    DataRandom result{7, 7};
    EXPECT_FALSE(IntelligentRandom::GenerateRandomRarity(weightless, result));
    // A failed draw overwrites the caller's old {7, 7} with the default value.
    EXPECT_EQ(result, DataRandom());
    EXPECT_EQ(IntelligentRandom::CustomRandomWithFloatingRange({}), -1);
    EXPECT_THROW(IntelligentRandom::CustomRandom(weightless), std::invalid_argument);
    EXPECT_THROW(IntelligentRandom::GenerateRandomRarities(weightless, 1, true), std::domain_error);
    // Three entries cannot be drawn from two without repetition.
    EXPECT_THROW(IntelligentRandom::GenerateRandomRarities(weightless, 3, false), std::out_of_range);
    EXPECT_THROW(IntelligentRandom::GetNotRepeatedValues(weightless, -1), std::out_of_range);
}

} // namespace

} // namespace quietus
