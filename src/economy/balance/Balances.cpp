#include "economy/balance/Balances.h"

#include "platform/content/Describe.h"
#include "platform/object/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <ranges>
#include <stdexcept>

namespace quietus {
namespace {

constexpr int kDebuggedLevels = 50;

float ValueAtOrNearest(const std::vector<float>& values, int index) {
    return values[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(values.size()) - 1))];
}

float ParseWithEitherMark(std::string text) {
    std::ranges::replace(text, ',', '.');
    const char* end = text.data() + text.size();
    float value = 0.f;
    const auto result = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, value);
    if (result.ec != std::errc() || result.ptr != end) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    }
    RequireWithin(value, kAnyNumber);
    return value;
}

} // namespace

float CustomBalance::GetValue(int level) const {
    if (Values.empty()) {
        throw std::out_of_range("The Values.Length == 0, Add number please!...");
    }
    if (IsTestMode) {
        return TestValue;
    }
    switch (type) {
    case IterativeType::Clamp: return ValueAtOrNearest(Values, level);
    case IterativeType::Loop: return ValueAtOrNearest(Values, level % static_cast<int>(Values.size()));
    }
    throw std::logic_error(fmt::format("The type {} undefined!...", static_cast<int>(type)));
}

float CustomBalance::Least() const {
    if (Values.empty()) {
        return std::numeric_limits<float>::infinity(); // it gives nothing, and throws instead
    }
    return IsTestMode ? TestValue : std::ranges::min(Values);
}

void CustomBalance::Describe(FieldVisitor& fields) {
    BalanceInfo::Describe(fields);
    fields("IterativeType", type); // "type" names an asset's class
    fields("Values", Values, kAnyAmount);
}

float DynamicBalance::GetValue(int level) const {
    return IsTestMode ? TestValue : InitValue + Curve.Evaluate(static_cast<float>(level) / Width) * Length;
}

void DynamicBalance::PrintBalance() const {
    for (int level = 0; static_cast<float>(level) < Width; ++level) {
        Log::Info("Level {}: {}", level, GetValue(level));
    }
}

float DynamicBalance::Least() const {
    return IsTestMode ? TestValue : LeastOnCurve();
}

// Every level's value lies on the curve, which keeps to its ends beyond its keys and runs straight or smooth between
// them: those at its keys and at a close run of times between them are the values it can give.
float DynamicBalance::LeastOnCurve() const {
    const std::span<const quietus::Curve::Key> keys = Curve.Keys();
    if (keys.empty()) {
        return InitValue;
    }
    constexpr int kSamples = 64;
    const float first = keys.front().time;
    const float span = keys.back().time - first;
    float lowest = InitValue;
    for (int sample = 0; sample <= kSamples; ++sample) {
        lowest =
            std::min(lowest, InitValue + Curve.Evaluate(first + span * static_cast<float>(sample) / kSamples) * Length);
    }
    return lowest;
}

void DynamicBalance::OnLoaded() {
    if (const float lowest = LeastOnCurve(); lowest < 0.f) {
        Refuse("Length", fmt::format("it takes the value to {}, and a drawn balance's value is never below 0", lowest));
    }
}

void DynamicBalance::Describe(FieldVisitor& fields) {
    BalanceInfo::Describe(fields);
    fields("InitValue", InitValue, kAnyAmount);
    DESCRIBE(fields, Length, Width, Curve);
}

float LinearBalance::GetValue(int level) const {
    if (IsTestMode) {
        return TestValue;
    }
    const float value = InitValue + Coefficient * static_cast<float>(level);
    if (Capacity == kNoCapacity) {
        return value;
    }
    return value < InitValue ? InitValue : std::min(value, Capacity);
}

// Held, it never goes below its start or its cap, whichever is less; free, a falling line goes lowest at the last
// level.
float LinearBalance::Least() const {
    if (IsTestMode) {
        return TestValue;
    }
    if (Capacity != kNoCapacity) {
        return std::min(InitValue, Capacity);
    }
    return GetValue(Coefficient < 0.f ? std::numeric_limits<int>::max() : 0);
}

void LinearBalance::DebugBalance() const {
    for (int level = 0; level < kDebuggedLevels; ++level) {
        Log::Info("{}: {}", level, GetValue(level));
    }
}

void LinearBalance::Describe(FieldVisitor& fields) {
    BalanceInfo::Describe(fields);
    fields("InitValue", InitValue, kAnyAmount);
    DESCRIBE(fields, Coefficient, Capacity);
}

float MultiplierBalance::GetValue(int level) const {
    if (level <= 0) {
        return InitValue;
    }
    if (IsTestMode) {
        return TestValue;
    }
    // The sum of a geometric series, so that no level is too high to ask for.
    constexpr double kLargest = std::numeric_limits<float>::max();
    const double terms = level + 1.0;
    const double ratio = Coefficient;
    const double sum = ratio == 1.0 ? terms : (std::pow(ratio, terms) - 1.0) / (ratio - 1.0);
    return static_cast<float>(std::clamp(InitValue * std::clamp(sum, -kLargest, kLargest), -kLargest, kLargest));
}

// Neither its start nor its factor is below 0, so that its values only grow from the first.
float MultiplierBalance::Least() const {
    return IsTestMode ? std::min(InitValue, TestValue) : InitValue;
}

void MultiplierBalance::Describe(FieldVisitor& fields) {
    BalanceInfo::Describe(fields);
    fields("InitValue", InitValue, kAnyAmount);
    fields("Coefficient", Coefficient, kAnyAmount); // below 0, the sum of its powers would swing either side of 0
}

float ParsingBalance::GetValue(int level) const {
    if (level >= std::ssize(_parsedData)) {
        Log::Warning("You trying to get value from balance \"{}\" by index \"{}\", but it's only contains {} amount of "
                     "values!.. Getting last value.",
                     Name(), level, _parsedData.size());
    }
    return _parsedData.empty() ? 0.f : ValueAtOrNearest(_parsedData, level);
}

float ParsingBalance::Least() const {
    return _parsedData.empty() ? 0.f : std::ranges::min(_parsedData);
}

void ParsingBalance::Parse() {
    _parsedData.clear();
    for (const auto piece : std::views::split(_dataToParse, ' ')) {
        RequireFewEnough(_parsedData.size() + 1);
        _parsedData.push_back(ParseWithEitherMark({piece.begin(), piece.end()}));
    }
}

void ParsingBalance::OnLoaded() {
    if (_parsedData.empty()) {
        Parse();
    }
}

void ParsingBalance::Describe(FieldVisitor& fields) {
    BalanceInfo::Describe(fields);
    DESCRIBE(fields, _dataToParse, _parsedData);
}

} // namespace quietus
