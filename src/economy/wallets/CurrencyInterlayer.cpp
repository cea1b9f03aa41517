/*
 * Forwards each balance operation to the wallet of the given currency. Every call passes through
 * one lookup, which asks the container the first time and a local map from then on. Changing a
 * balance and saving it are separate steps, joined here only when the caller asks.
 */
#include "economy/wallets/CurrencyInterlayer.h"

#include "core/container/DIContainer.h"

namespace quietus {

void CurrencyInterlayer::Inject() {
    DIContainer::RegisterAsSingle<CurrencyInterlayer>(this);
}

void CurrencyInterlayer::AddCurrency(CurrencyType type, int value, bool withSave) {
    GetMoneyManagerByCurrencyType(type)->AddCurrency(value);
    if (withSave) {
        SaveCurrency(type);
    }
}

bool CurrencyInterlayer::RemoveCurrency(CurrencyType type, int value, bool withSave) {
    // The answer is kept until after the save, so the caller still learns whether the amount was
    // really taken.
    const bool removed = GetMoneyManagerByCurrencyType(type)->RemoveCurrency(value);
    if (withSave) {
        SaveCurrency(type);
    }
    return removed;
}

int CurrencyInterlayer::GetCurrencyAmount(CurrencyType type) const {
    return GetMoneyManagerByCurrencyType(type)->Total();
}

bool CurrencyInterlayer::HasCurrencyAmount(CurrencyType type, int value) const {
    return GetMoneyManagerByCurrencyType(type)->HasMoneyAmount(value);
}

void CurrencyInterlayer::SaveCurrency(CurrencyType type) {
    GetMoneyManagerByCurrencyType(type)->SaveCurrency();
}

void CurrencyInterlayer::ResetCurrencyAmount(CurrencyType type) {
    GetMoneyManagerByCurrencyType(type)->ResetCurrency();
}

void CurrencyInterlayer::SubscribeOnUpdated(const Ref<ICurrencyUpdated>& updater, CurrencyType type) {
    GetMoneyManagerByCurrencyType(type)->OnMoneyUpdated().Subscribe(updater);
}

void CurrencyInterlayer::UnsubscribeOnUpdated(const Ref<ICurrencyUpdated>& updater, CurrencyType type) {
    GetMoneyManagerByCurrencyType(type)->OnMoneyUpdated().Unsubscribe(updater);
}

Ref<IMoneyManager> CurrencyInterlayer::GetMoneyManagerByCurrencyType(CurrencyType type) const {
    // `try_emplace` adds an empty entry only for a currency not asked for before, which is when
    // the container is searched. A null result is remembered too, so a wallet has to be registered
    // before its currency is first used. The map is mutable because const reads fill it as well.
    const auto [entry, isNew] = _currenciesMap.try_emplace(type);
    if (isNew) {
        entry->second = DIContainer::WhereIdLast<IMoneyManager>(type);
    }
    return entry->second;
}

} // namespace quietus
