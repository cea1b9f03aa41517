#pragma once

#include "economy/EconomyEnums.h"
#include "platform/object/Callback.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace quietus {

// A value for each of a few currencies, in the order in which they were added: that order decides who is paid first.
template <class Value>
class CurrencyMap {
public:
    using value_type = std::pair<CurrencyType, Value>;

    CurrencyMap() = default;
    CurrencyMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    // Adds the currency, with a value of 0, when it is missing.
    Value& operator[](CurrencyType currency) {
        const auto found = std::ranges::find(_entries, currency, &value_type::first);
        return found != _entries.end() ? found->second : _entries.emplace_back(currency, Value{}).second;
    }

    bool IsEmpty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const CurrencyMap&) const = default;

private:
    std::vector<value_type> _entries;
};

using CurrencyAmounts = CurrencyMap<int>;

// How a set of costs would be paid, by the balances at the moment it was worked out.
struct ExchangeInfo {
    bool IsSuccessful = false;
    quietus::Callback<> Callback;   // the caller's follow-up, run once the player has confirmed
    CurrencyAmounts MainCurrencies; // the costs
    CurrencyAmounts AdditionalCurrencies;
    bool IsAdditionalPaymentRequired = false;
    CurrencyMap<float> ExchangeRates; // for each additional currency, the rate first used with it
    int TotalCost = 0;
    CurrencyAmounts UsedMainCurrencies; // these two are what will be taken
    CurrencyAmounts UsedAdditionalCurrencies;
    CurrencyAmounts MissingMainCurrencies;
    CurrencyAmounts AvailableMainCurrencies; // filled on failure only

    // Several lines, for the log.
    std::string ToString() const;
};

} // namespace quietus
