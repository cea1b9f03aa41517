#pragma once

#include "platform/math/Random.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace quietus {

class FieldVisitor;

// An entry of a weighted table: anything with a `Probability`.
template <class T>
concept IRandomRarity = requires(const T& entry) { static_cast<float>(entry.Probability); };

// A range of whole numbers: anything with a `Min` and a `Max`.
template <class T>
concept IRandomField = requires(const T& field) { Random::Range(field.Min, field.Max); };

struct DataRandom {
    int Value = 0;
    float Probability = 0.f; // a percentage or a weight

    void Describe(FieldVisitor& fields);
    bool operator==(const DataRandom&) const = default;
};

struct RandomField {
    int Min = 0;
    int Max = 0; // never drawn, unless it equals Min

    void Describe(FieldVisitor& fields);
    int GetRandomValue() const { return Random::Range(Min, Max); }
};

// Random choices from tables.
class IntelligentRandom {
public:
    // From percentages. A roll past the table's end gives 0 if they add up to 99 or more, and throws if they do not.
    static int CustomRandom(std::span<const DataRandom> table);
    // From weights; -1 when nothing can be chosen.
    static int CustomRandomWithFloatingRange(std::span<const DataRandom> table);
    // Between -value and value.
    static float RandomParabola(float value);

    // Negative weights do not count.
    template <IRandomRarity T>
    static float TotalRarities(const std::vector<T>& values) {
        float total = 0.f;
        for (const T& entry : values) {
            total += std::max<float>(entry.Probability, 0.f);
        }
        return total;
    }

    // False, with a default result, when nothing can be chosen.
    template <IRandomRarity T>
    static bool GenerateRandomRarity(const std::vector<T>& values, T& result) {
        const auto picked = EntryAt(values, Random::Range(0.f, TotalRarities(values)));
        result = picked == values.end() ? T{} : *picked;
        return picked != values.end();
    }

    template <IRandomRarity T>
    static std::vector<T> GenerateRandomRarities(std::vector<T> values, int numbersNeeds, bool isRepeatitive) {
        if (numbersNeeds < 0 || (!isRepeatitive && std::ssize(values) < numbersNeeds)) {
            throw std::out_of_range("The numbersNeeds value is less then the values.Count!...");
        }
        std::vector<T> picks;
        while (std::ssize(picks) < numbersNeeds) {
            const auto picked = EntryAt(values, Random::Range(0.f, TotalRarities(values)));
            if (picked == values.end()) {
                throw std::domain_error("The rarities values are has an invalid values!...");
            }
            picks.push_back(*picked);
            if (!isRepeatitive) {
                values.erase(picked);
            }
        }
        return picks;
    }

    template <class T>
    static std::vector<T> GetNotRepeatedValues(std::vector<T> values, int numbersNeeds) {
        if (numbersNeeds < 0 || std::ssize(values) < numbersNeeds) {
            throw std::out_of_range("There are too few values to pick from");
        }
        std::vector<T> picks;
        while (std::ssize(picks) < numbersNeeds) {
            const auto picked = values.begin() + Random::Range(0, static_cast<int>(values.size()));
            picks.push_back(*picked);
            values.erase(picked);
        }
        return picks;
    }

    // A number from one of the ranges, each range as likely as the next.
    template <IRandomField T>
    static int GetRandomWithField(const std::vector<T>& fieldInfos) {
        const T& field = Random::Pick(fieldInfos);
        return Random::Range(field.Min, field.Max);
    }

private:
    // Lays the weights end to end from 0, and finds the entry whose stretch holds the draw.
    template <class List>
    static auto EntryAt(const List& table, float draw) {
        float start = 0.f;
        auto entry = table.begin();
        for (; entry != table.end(); ++entry) {
            const float end = start + static_cast<float>(entry->Probability);
            if (start <= draw && draw < end) {
                break;
            }
            start = end;
        }
        return entry;
    }
};

} // namespace quietus
