#pragma once

#include "economy/upgrades/IUpgradeable.h"

namespace quietus {

class UpgradableCardInfo;
class UpgradableInfo;

namespace UpgradableExtension {

// As a level, any negative number stands for the item's own.
constexpr int kCurrentLevel = -1;

// -1 when the item has no curve of that name.
float GetBalanceValue(const IUpgradeable& upgradable, std::string_view name, int level = kCurrentLevel);
Ref<BalanceInfo> GetBalanceDefinition(const IUpgradeable& upgradable, std::string_view name);
std::map<std::string, float> GetBalanceValues(const IUpgradeable& upgradable, int level = kCurrentLevel);

// Throws when two curves share a name.
BalancesByName ToSortedDictionary(std::span<const Ref<BalanceInfo>> balances);

// These give the item a new stored level or card count in that file, starting as authored,
void ResetUpgradeData(UpgradableInfo& info, const std::string& fileName);
void ResetUpgradeCardData(UpgradableCardInfo& info, const std::string& fileName);
// or, for a developer, at the very top.
void UnlockUpgradeData(UpgradableInfo& info, const std::string& fileName);
void UnlockUpgradeCardData(UpgradableCardInfo& info, const std::string& fileName);

} // namespace UpgradableExtension

} // namespace quietus
