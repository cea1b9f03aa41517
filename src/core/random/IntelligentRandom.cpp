/*
 * Draws integers from weighted tables by rolling a number and finding the entry whose stretch
 * contains it, with a fixed roll range for percentages and the table's own sum for weights.
 */
#include "core/random/IntelligentRandom.h"

#include "platform/content/Describe.h"

namespace quietus {
namespace {

constexpr int kWholePercentage = 100;
constexpr float kLeastToleratedPercentage = 99.f;

float SumOfProbabilities(std::span<const DataRandom> table) {
    float total = 0.f;
    for (const DataRandom& entry : table) {
        total += entry.Probability;
    }
    return total;
}

} // namespace

void DataRandom::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Value, Probability);
}

void RandomField::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Min, Max);
}

int IntelligentRandom::CustomRandom(std::span<const DataRandom> table) {
    // The roll is a whole number from 0 to 99: with entries of 30 and 70, rolls 0 to 29 pick the
    // first.
    const auto picked = EntryAt(table, static_cast<float>(Random::Range(0, kWholePercentage)));
    if (picked != table.end()) {
        return picked->Value;
    }
    if (SumOfProbabilities(table) < kLeastToleratedPercentage) {
        throw std::invalid_argument("The data random is not right, please give total 100 right percents");
    }
    return 0;
}

int IntelligentRandom::CustomRandomWithFloatingRange(std::span<const DataRandom> table) {
    // Weights 1 and 3 give a range of 4, where a draw of 2.5 picks the second. An empty table
    // picks nothing.
    const auto picked = EntryAt(table, Random::Range(0.f, SumOfProbabilities(table)));
    return picked == table.end() ? -1 : picked->Value;
}

float IntelligentRandom::RandomParabola(float value) {
    return (Random::Value() - 0.5f) * 2.f * value;
}

} // namespace quietus
