#include "economy/rewards/Box.h"

#include "core/container/DIContainer.h"
#include "economy/rewards/RewardsData.h"
#include "platform/object/EnumNames.h"

#include <fmt/core.h>

namespace quietus {

IBox& Box::OfType(BoxType type) {
    const Ref<IBox> box = DIContainer::WhereIdLast<IBox>(type);
    if (!box) {
        throw NullReferenceError(fmt::format("The box of type {} is not found!...", EnumName(type)));
    }
    return *box;
}

void Box::Inject() {
    DIContainer::Register<IBox>(this);
}

const std::vector<PairCountRewardable>& Box::GenerateRewards() {
    _rewards = _generator->Generate(Configs(), _info->RewardsCount, _info->IsRepeatable, "");
    return _rewards;
}

void Box::ClaimAll() {
    // From a copy, since whoever hears of a claim may draw this box again.
    RewardsData(_rewards).ClaimAll();
}

} // namespace quietus
