#pragma once

#include "economy/wallets/IMoneyManager.h"

#include <map>

namespace quietus {

// The one way in which the game reads and changes balances. Using a currency that has no wallet throws.
class CurrencyInterlayer final : public Object, public IDependency {
public:
    void Inject() override;

    // With `withSave` the wallet is saved even when it refused the change.
    void AddCurrency(CurrencyType type, int value, bool withSave);
    bool RemoveCurrency(CurrencyType type, int value, bool withSave);
    int GetCurrencyAmount(CurrencyType type) const;
    bool HasCurrencyAmount(CurrencyType type, int value) const;
    void SaveCurrency(CurrencyType type);
    void ResetCurrencyAmount(CurrencyType type);

    // Who subscribes twice is told twice.
    void SubscribeOnUpdated(const Ref<ICurrencyUpdated>& updater, CurrencyType type);
    void UnsubscribeOnUpdated(const Ref<ICurrencyUpdated>& updater, CurrencyType type);

    // Null for a currency without a wallet.
    Ref<IMoneyManager> GetMoneyManagerByCurrencyType(CurrencyType type) const;

private:
    mutable std::map<CurrencyType, Ref<IMoneyManager>> _currenciesMap;
};

} // namespace quietus
