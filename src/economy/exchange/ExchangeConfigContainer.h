#pragma once

#include "economy/EconomyEnums.h"
#include "platform/content/Asset.h"

#include <vector>

namespace quietus {

// A currency that can be paid instead, and how many units of the missing one each of its own covers.
struct ExchangeValue {
    CurrencyType currency = CurrencyType::Money;
    float rate = 0.f;

    void Describe(FieldVisitor& fields);
};

// A currency that may be missing, and what can be paid for it.
struct ExchangeCurrency {
    CurrencyType currency = CurrencyType::Money;
    std::vector<ExchangeValue> exchanges;

    void Describe(FieldVisitor& fields);
};

// The exchange rates.
class ExchangeConfigContainer final : public Asset {
public:
    // Null when a shortfall of the first cannot be paid in the second.
    const ExchangeValue* GetExchangeValue(CurrencyType fromCurrency, CurrencyType toCurrency) const;

    void Describe(FieldVisitor& fields) override;

private:
    std::vector<ExchangeCurrency> _exchangeCurrencies;
};

} // namespace quietus
