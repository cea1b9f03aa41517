#include "flow/config/ByLevelsProgression.h"

#include "platform/content/Describe.h"

#include <algorithm>

namespace quietus {
namespace {

constexpr int kNoBand = -1;

} // namespace

float ByLevelsProgression::GetValue(int level) const {
    const int band = GetProgressionLevel(level);
    return band == kNoBand ? -1.f : _levels[static_cast<std::size_t>(band)].Value;
}

// A level's band changes only where a band starts or ends, so the first level of each stretch between those stands for
// the whole stretch.
float ByLevelsProgression::Least() const {
    float least = GetValue(0);
    for (const UpgradeLevelInfo& band : _levels) {
        for (const int level : {band.StartLevel, band.EndLevel}) {
            if (level > 0) {
                least = std::min(least, GetValue(level));
            }
        }
    }
    return least;
}

int ByLevelsProgression::GetProgressionLevel(int level) const {
    if (!_levels.empty() && level >= _levels.back().EndLevel) {
        return static_cast<int>(_levels.size()) - 1;
    }
    const auto band = std::ranges::find_if(
        _levels, [level](const UpgradeLevelInfo& info) { return info.StartLevel <= level && level < info.EndLevel; });
    return band == _levels.end() ? kNoBand : static_cast<int>(band - _levels.begin());
}

void ByLevelsProgression::UpgradeLevelInfo::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, StartLevel, EndLevel, Value);
}

void ByLevelsProgression::Describe(FieldVisitor& fields) {
    BalanceInfo::Describe(fields);
    DESCRIBE(fields, _levels);
}

} // namespace quietus
