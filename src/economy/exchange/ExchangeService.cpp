/*
 * Decides whether a cost can be met from the player's balances, filling what is missing from other
 * currencies at configured rates, and later takes the payment. The two checks only read balances
 * and write a plan into the `ExchangeInfo` record, with `CoverShortfall` doing the conversion.
 * `ExecuteExchange` works from that record alone and does not consult the rates again, so it has
 * to check the balances anew before it removes anything.
 */
#include "economy/exchange/ExchangeService.h"

#include "economy/Saturation.h"
#include "economy/exchange/ExchangeConfigContainer.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "platform/math/Math.h"
#include "platform/object/Log.h"

#include <algorithm>

namespace quietus {

bool ExchangeService::CanExchangeWithAdditionalPayment(CurrencyType mainCurrency, int requiredAmount,
                                                       const std::vector<CurrencyType>& possibleAdditionalCurrencies,
                                                       ExchangeInfo& exchangeInfo) const {
    return CanExchangeWithMultipleAdditionalPayments({{mainCurrency, requiredAmount}}, possibleAdditionalCurrencies,
                                                     exchangeInfo);
}

bool ExchangeService::CanExchangeWithMultipleAdditionalPayments(
    const CurrencyAmounts& requiredCurrencies, const std::vector<CurrencyType>& possibleAdditionalCurrencies,
    ExchangeInfo& exchangeInfo) const {
    ExchangeInfo info;
    info.MainCurrencies = requiredCurrencies;
    CurrencyAmounts available;
    CurrencyAmounts payable;
    for (const auto& [currency, amount] : requiredCurrencies) {
        const int balance = _currencies->GetCurrencyAmount(currency);
        available[currency] = balance;
        payable[currency] = std::min(balance, amount);
        if (balance < amount) {
            info.MissingMainCurrencies[currency] = amount - balance;
        }
        // Units of different currencies are added here without conversion.
        info.TotalCost = SaturatingAdd(info.TotalCost, amount);
    }

    // With nothing missing, the cover is complete at once and holds no payments, so the exchange
    // succeeds without an additional payment.
    const Cover cover = CoverShortfall(info.MissingMainCurrencies, possibleAdditionalCurrencies);
    info.IsSuccessful = cover.isComplete;
    if (cover.isComplete) {
        info.IsAdditionalPaymentRequired = !cover.payments.IsEmpty();
        info.AdditionalCurrencies = cover.payments;
        info.ExchangeRates = cover.rates;
        info.UsedMainCurrencies = payable;
        info.UsedAdditionalCurrencies = cover.payments;
    } else {
        info.AvailableMainCurrencies = available;
    }
    // The whole record is replaced, so a `Callback` has to be set after this call, not before.
    exchangeInfo = std::move(info);
    return cover.isComplete;
}

// Payments are whole units, rounded up, so they may cover more than is missing.
ExchangeService::Cover ExchangeService::CoverShortfall(const CurrencyAmounts& missing,
                                                       const std::vector<CurrencyType>& additionalCurrencies) const {
    Cover cover;
    CurrencyAmounts left = missing;
    for (const CurrencyType additional : additionalCurrencies) {
        int balance = _currencies->GetCurrencyAmount(additional);
        // Walks a copy, because the body lowers the entries of `left`.
        for (const auto& [currency, shortfall] : CurrencyAmounts(left)) {
            const ExchangeValue* exchange = _rates->GetExchangeValue(currency, additional);
            // The rate is how many missing units one additional unit buys. For 25 missing at rate
            // 10, 2.5 rounds up to 3, which buys 30 and leaves -5. With a balance of only 2, it
            // buys 20 and leaves 5 for the next currency in the list.
            const int payment =
                exchange ? std::min(CeilToInt(static_cast<float>(shortfall) / exchange->rate), balance) : 0;
            // Skips what is already covered, including entries driven below zero by rounding up. A
            // pair without a rate has payment 0 and stops here too, so `exchange` is not null
            // below.
            if (shortfall <= 0 || payment <= 0) {
                continue;
            }
            // One rate is kept for each additional currency: that of the first shortfall it pays
            // for.
            if (cover.payments[additional] == 0) {
                cover.rates[additional] = exchange->rate;
            }
            cover.payments[additional] += payment;
            left[currency] -= FloorToInt(exchange->rate * static_cast<float>(payment));
            // One balance serves all the shortfalls, so what one takes is no longer there for the
            // next.
            balance -= payment;
        }
    }
    cover.isComplete = std::ranges::all_of(left, [](const auto& entry) { return entry.second <= 0; });
    return cover;
}

bool ExchangeService::ExecuteExchange(const ExchangeInfo& exchangeInfo) {
    CurrencyAmounts due = exchangeInfo.UsedMainCurrencies;
    for (const auto& [currency, amount] : exchangeInfo.UsedAdditionalCurrencies) {
        // A currency that is both a main and an additional one is summed first and checked as one
        // total: 30 and 20 need a balance of 50, not just 30.
        due[currency] = SaturatingAdd(due[currency], amount);
    }
    const auto isCovered = [this](const auto& cost) { return _currencies->HasCurrencyAmount(cost.first, cost.second); };
    // Every balance is checked before the first removal, so a refusal leaves them all untouched.
    if (!exchangeInfo.IsSuccessful || !std::ranges::all_of(due, isCovered)) {
        return false;
    }
    for (const auto& [currency, amount] : due) {
        _currencies->RemoveCurrency(currency, amount, /*withSave=*/true);
    }
    return true;
}

void ExchangeService::CallOpeningExchangeWindow(const ExchangeInfo& exchangeInfo) {
    Log::Info("ExchangeService: Exchange window called");
    _onCalledOpeningExchangeWindow.Raise(exchangeInfo);
}

} // namespace quietus
