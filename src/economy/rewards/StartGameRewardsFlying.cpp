/*
 * Keeps reward bundles in one shared list, in the order they were added, until a caller takes them
 * all.
 */
#include "economy/rewards/StartGameRewardsFlying.h"

#include "platform/object/Statics.h"

#include <utility>

namespace quietus {
namespace {

struct WaitingFlights {
    std::vector<RewardsData> bundles;
};

RewardsData WithoutMoneyAndDiamonds(const RewardsData& data) {
    std::vector<PairCountRewardable> pairs = data.Pairs();
    std::erase_if(pairs, [](const PairCountRewardable& pair) {
        return pair.Type() == RewardableType::Money || pair.Type() == RewardableType::Diamonds;
    });
    return RewardsData(std::move(pairs));
}

} // namespace

void StartGameRewardsFlying::Add(const RewardsData& data, Filters filter) {
    // A filtered bundle is queued even if no pair is left in it, and HasData then still gives
    // true.
    Statics::Get<WaitingFlights>().bundles.push_back(filter == Filters::None ? data : WithoutMoneyAndDiamonds(data));
}

bool StartGameRewardsFlying::HasData() {
    return !Statics::Get<WaitingFlights>().bundles.empty();
}

std::vector<RewardsData> StartGameRewardsFlying::TakeData() {
    // Leaves an empty list behind, so a bundle is handed out only once.
    return std::exchange(Statics::Get<WaitingFlights>().bundles, {});
}

} // namespace quietus
