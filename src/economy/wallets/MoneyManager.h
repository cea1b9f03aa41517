#pragma once

#include "core/data/FieldKey.h"
#include "economy/wallets/IMoneyManager.h"
#include "platform/content/Asset.h"

#include <optional>
#include <string>

namespace quietus {

// Where a wallet is stored, what it starts with and how it looks.
class MoneyInfo final : public Asset {
public:
    std::optional<FieldKey<int>> totalCoins; // made on loading, in the file that content names
    int initCoins = 0;

    Ref<Sprite> Icon() const { return _icon; }

    void Describe(FieldVisitor& fields) override;

private:
    void OnLoaded() override;

    std::string _fileName;
    Ref<Sprite> _icon;
};

namespace MoneyExtension {

// Gives the wallet a new stored balance in that file, starting at `initCoins`.
void ResetMoneyData(MoneyInfo& moneyInfo, const std::string& fileName);
// The same for a developer's wallet, which starts full.
void UnlockMoneyData(MoneyInfo& moneyInfo, const std::string& fileName);

} // namespace MoneyExtension

class MoneyManager final : public Asset, public IMoneyManager, public IDependency, public IAwake {
public:
    CurrencyType Type = CurrencyType::None;
    Ref<MoneyInfo> m_MoneyInfo;

    int Id() const override { return static_cast<int>(Type); }
    void Inject() override;
    void Awake() override;

    int Total() const override;
    Ref<Sprite> Icon() const override { return m_MoneyInfo->Icon(); }
    Event<ICurrencyUpdated>& OnMoneyUpdated() override { return _onMoneyUpdated; }
    bool AddCurrency(int amount) override;
    bool RemoveCurrency(int amount) override;
    void SaveCurrency() override;
    bool HasMoneyAmount(int amount) const override { return Total() >= amount; }
    void ResetCurrency() override;

    void Describe(FieldVisitor& fields) override;

private:
    FieldKey<int>& TotalCoins() const { return m_MoneyInfo->totalCoins.value(); }
    void Change(int total, int amount, OperationType operation);

    Event<ICurrencyUpdated> _onMoneyUpdated;
};

} // namespace quietus
