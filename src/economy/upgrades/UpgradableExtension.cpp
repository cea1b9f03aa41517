/*
 * Reads the named balance curves of an upgradeable item and creates the stored values in which its
 * progress is kept. Lookups go through the item's own index operator, so a missing curve arrives
 * as null and turns into -1. The reset and unlock functions differ only in the starting number
 * that they hand to the new stored field.
 */
#include "economy/upgrades/UpgradableExtension.h"

#include "economy/balance/BalanceInfo.h"
#include "economy/upgrades/UpgradableInfo.h"

#include <fmt/core.h>
#include <limits>
#include <stdexcept>

namespace quietus {
namespace {

constexpr const char* kLevelKey = "Level";
constexpr const char* kCardsKey = "CardsAvailable";
constexpr int kDeveloperCount = std::numeric_limits<int>::max();

} // namespace

float UpgradableExtension::GetBalanceValue(const IUpgradeable& upgradable, std::string_view name, int level) {
    // Null when the item has no such curve. Otherwise level -1 on an item at level 3 reads the
    // curve at 3, while level 0 reads it at 0.
    const Ref<BalanceInfo> balance = upgradable[name];
    return balance ? balance->GetValue(level < 0 ? upgradable.Level() : level) : -1.f;
}

Ref<BalanceInfo> UpgradableExtension::GetBalanceDefinition(const IUpgradeable& upgradable, std::string_view name) {
    return upgradable[name];
}

std::map<std::string, float> UpgradableExtension::GetBalanceValues(const IUpgradeable& upgradable, int level) {
    std::map<std::string, float> values;
    for (const auto& [name, balance] : upgradable.Balances()) {
        values.emplace(name, GetBalanceValue(upgradable, name, level));
    }
    return values;
}

BalancesByName UpgradableExtension::ToSortedDictionary(std::span<const Ref<BalanceInfo>> balances) {
    BalancesByName byName;
    for (const Ref<BalanceInfo>& balance : balances) {
        // `emplace` leaves the map as it was when the key is taken and reports false, so a second
        // curve cannot silently vanish.
        if (!byName.emplace(balance->Name(), balance).second) {
            throw std::invalid_argument(fmt::format("Two balance curves are named \"{}\"", balance->Name()));
        }
    }
    return byName;
}

void UpgradableExtension::ResetUpgradeData(UpgradableInfo& info, const std::string& fileName) {
    // `emplace` destroys the field held before, so a reference taken to the old one must not be
    // used afterwards.
    info.Level.emplace(kLevelKey, fileName, info.InitLevel);
}

void UpgradableExtension::ResetUpgradeCardData(UpgradableCardInfo& info, const std::string& fileName) {
    info.CardsAvailable.emplace(kCardsKey, fileName, info.InitCards);
}

void UpgradableExtension::UnlockUpgradeData(UpgradableInfo& info, const std::string& fileName) {
    info.Level.emplace(kLevelKey, fileName, kDeveloperCount);
}

void UpgradableExtension::UnlockUpgradeCardData(UpgradableCardInfo& info, const std::string& fileName) {
    info.CardsAvailable.emplace(kCardsKey, fileName, kDeveloperCount);
}

} // namespace quietus
