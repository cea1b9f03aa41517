/*
 * Runs an upgradeable item on top of its loaded definition. The level and the card count live in
 * the definition's stored fields, not in these objects, so each read goes to the store and each
 * change is written there before subscribers hear of it. The card variant puts a price in front of
 * the same upgrade step.
 */
#include "economy/upgrades/Upgradeable.h"

#include "core/container/DIContainer.h"
#include "economy/Saturation.h"
#include "economy/StoredCount.h"
#include "economy/balance/BalanceInfo.h"
#include "economy/upgrades/UpgradableExtension.h"
#include "economy/upgrades/UpgradableSettings.h"
#include "platform/math/Math.h"

#include <ranges>
#include <stdexcept>

namespace quietus {

// The definition must have been loaded first: `value()` throws while `Level` is unset, and
// building the dictionary throws on a repeated curve name.
Upgradeable::Upgradeable(const Ref<UpgradableInfo>& info)
    : _info(info), _balanceInfo(UpgradableExtension::ToSortedDictionary(info->BalanceInfos)) {
    RepairStoredCount(_info->Level.value());
}

void Upgradeable::Inject() {
    DIContainer::Register<IUpgradeable>(this);
}

int Upgradeable::Level() const {
    return _info->Level.value().Value();
}

Ref<BalanceInfo> Upgradeable::operator[](std::string_view name) const {
    const auto found = _balanceInfo.find(name);
    return found == _balanceInfo.end() ? nullptr : found->second;
}

// Walks the stages from the last to the first and takes the first one already reached. With stages
// starting at 0, 5 and 10, level 7 skips 10 and gives 5. This holds only while they are in
// ascending order; a level below them all throws.
Ref<UpgradableSettings> Upgradeable::GetCurrentUpgradeInfo() const {
    for (const Ref<UpgradableSettings>& stage : std::views::reverse(_info->UpgradeInfos)) {
        if (stage->StartLevel <= Level()) {
            return stage;
        }
    }
    throw std::logic_error("There is no elements of UpgradeInfo!...");
}

Ref<UpgradableSettings> Upgradeable::GetUpgradeInfo(int index) const {
    if (index < 0 || index >= CountSettings()) {
        throw std::out_of_range("The index of UpgradeInfo");
    }
    return _info->UpgradeInfos[static_cast<std::size_t>(index)];
}

bool Upgradeable::IsOverLastUpgradableConfigLevel() const {
    return _info->UpgradeInfos.empty() || Level() >= _info->UpgradeInfos.back()->StartLevel;
}

void Upgradeable::MakeUpgrade(int amount) {
    // A negative amount means one step, so -1 takes level 4 to 5. An amount of 0 keeps the level
    // but still notifies.
    const int level = SaturatingAdd(Level(), amount < 0 ? 1 : amount);
    _info->Level.value().SetValue(level);
    _onUpgraded.Invoke([level](IUpgraded& subscriber) { subscriber.OnUpgrade(level); });
}

UpgradeableCard::UpgradeableCard(const Ref<UpgradableInfo>& info)
    : Upgradeable(info), _cardInfo(dynamic_cast<UpgradableCardInfo&>(*info)) {
    RepairStoredCount(_cardInfo->CardsAvailable.value());
}

int UpgradeableCard::CardsAvailable() const {
    return _cardInfo->CardsAvailable.value().Value();
}

int UpgradeableCard::CardsRequired() const {
    return TruncateToInt(_cardInfo->BalanceCardsRequired->GetValue(Level()));
}

void UpgradeableCard::AddCard(int count) {
    _cardInfo->CardsAvailable.value().SetValue(SaturatingAdd(CardsAvailable(), count));
}

void UpgradeableCard::MakeUpgrade(int amount) {
    if (IsAbleUpgrade()) {
        // The price depends on the current level, so the cards are taken before the level rises;
        // afterwards the next level's price would be charged.
        AddCard(-CardsRequired());
        Upgradeable::MakeUpgrade(amount);
    }
}

} // namespace quietus
