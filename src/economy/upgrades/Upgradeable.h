#pragma once

#include "economy/upgrades/IUpgradeable.h"
#include "economy/upgrades/UpgradableInfo.h"

namespace quietus {

// The running form of an `UpgradableInfo`. Every change of its level is saved at once.
class Upgradeable : public Object, public IUpgradeable, public IDependency {
public:
    explicit Upgradeable(const Ref<UpgradableInfo>& info);

    const UpgradableInfo& Info() const { return *_info; }
    UpgradableType Type() const { return _info->Type; }
    int Id() const override { return static_cast<int>(Type()); }
    void Inject() override;

    Event<IUpgraded>& OnUpgraded() override { return _onUpgraded; }
    int Level() const override;
    int CountSettings() const override { return static_cast<int>(GetUpgradeInfos().size()); }
    int Count_balances() const override { return static_cast<int>(_balanceInfo.size()); }
    Ref<BalanceInfo> operator[](std::string_view name) const override;
    Ref<UpgradableSettings> GetCurrentUpgradeInfo() const override;
    std::span<const Ref<UpgradableSettings>> GetUpgradeInfos() const override { return _info->UpgradeInfos; }
    bool IsOverLastUpgradableConfigLevel() const override;
    const BalancesByName& Balances() const override { return _balanceInfo; }
    void MakeUpgrade(int amount) override;

    // Throws for an index outside the stages.
    Ref<UpgradableSettings> GetUpgradeInfo(int index) const;

private:
    Ref<UpgradableInfo> _info;
    BalancesByName _balanceInfo;
    Event<IUpgraded> _onUpgraded;
};

// The skins do not use this: their cards are the shared currency.
class UpgradeableCard final : public Upgradeable, public IUpgradeableCard {
public:
    // Throws unless it is given an `UpgradableCardInfo`.
    explicit UpgradeableCard(const Ref<UpgradableInfo>& info);

    bool IsAbleUpgrade() const override { return CardsAvailable() >= CardsRequired(); }
    int CardsAvailable() const override;
    int CardsRequired() const override;
    void AddCard(int count) override;
    // Does nothing while cards are short.
    void MakeUpgrade(int amount) override;

private:
    Ref<UpgradableCardInfo> _cardInfo;
};

} // namespace quietus
