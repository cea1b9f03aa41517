#pragma once

#include "economy/rewards/PairCountRewardable.h"
#include "player/throwables/ThrowableTypes.h"

#include <span>
#include <vector>

namespace quietus {

// The fixed mappings between the economy's enumerations. A value without a mapping gives `None`, or false.
//
// `StealthBox` maps from a box to its currency and reward, but not back, and `IsIDIsBox` does not count it.
namespace RewardsExtentions {

RewardableType CurrencyToRewardable(CurrencyType type);
CurrencyType BoxToCurrency(BoxType type);
RewardableType BoxToRewardable(BoxType type);
BoxType CurrencyToBoxType(CurrencyType type);
BoxType RewardableToBoxType(RewardableType type);
CurrencyType ThrowableToCurrency(ThrowableTypes type);
RewardableType ThrowableToRewardable(ThrowableTypes type);

bool IsIDIsBox(RewardableType type);
bool IsIDIsBox(CurrencyType type);
bool IsIDIsBox(BoxType type);
bool IsTypePuzzle(RewardableType type);
// Whether its rewards are presented as special.
bool IsBoxSpecial(BoxType type);

RewardableType GetRandomThrowable();
// Null for a kind that has no rewardable.
Ref<Rewardable> FindRewardable(RewardableType type);
Ref<Sprite> GetRewardIcon(const Rewardable& reward, bool isGeneralForSkin);
std::vector<PureRewardInfo> GeneratePureRewardsData(std::span<const PairCountRewardable> rewards);

} // namespace RewardsExtentions

} // namespace quietus
