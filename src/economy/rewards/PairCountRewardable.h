#pragma once

#include "economy/rewards/Rewardable.h"

#include <string>
#include <utility>

namespace quietus {

struct RewardInfo {
    std::string Title;
    Ref<quietus::Rewardable> Rewardable;
};

// The unit of all that the player is given: so many of one kind of reward.
struct PairCountRewardable {
    int Count = 0;
    RewardInfo Info;

    PairCountRewardable() = default;
    PairCountRewardable(int count, Ref<Rewardable> rewardable, std::string title = "")
        : Count(count), Info{std::move(title), std::move(rewardable)} {}

    RewardableType Type() const { return Info.Rewardable->Type(); }
    void Claim() const { Info.Rewardable->Claim(Count); }

    bool operator==(const Rewardable& rewardable) const { return *Info.Rewardable == rewardable; }
};

// How a drawn reward looked when it was drawn. Claiming pieces changes their icon, so screens keep these.
struct PureRewardInfo {
    std::string Name;
    std::string Title;
    Ref<Sprite> Icon;
    int Count = 0;
    quietus::RewardableType RewardableType = quietus::RewardableType::None;
};

} // namespace quietus
