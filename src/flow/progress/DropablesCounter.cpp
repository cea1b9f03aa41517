#include "flow/progress/DropablesCounter.h"

#include "platform/object/Statics.h"

#include <algorithm>

namespace quietus {
namespace {

struct DropsLeft {
    DropablesCounter::Counts counts;
};

int& DropsLeftOf(RewardableType type) {
    auto& counts = Statics::Get<DropsLeft>().counts;
    const auto found = std::ranges::find(counts, type, &DropablesCounter::Counts::value_type::first);
    return found != counts.end() ? found->second : counts.emplace_back(type, 0).second;
}

} // namespace

void DropablesCounter::Increment(RewardableType type) {
    ++DropsLeftOf(type);
}

void DropablesCounter::Decrement(RewardableType type) {
    --DropsLeftOf(type);
}

bool DropablesCounter::HasValues() {
    return !LeftDroppedItemsMap().empty();
}

void DropablesCounter::Clear() {
    Statics::Get<DropsLeft>().counts.clear();
}

const DropablesCounter::Counts& DropablesCounter::LeftDroppedItemsMap() {
    return Statics::Get<DropsLeft>().counts;
}

} // namespace quietus
