/*
 * Holds the exchange rates as a list per missing currency, and finds the rate for a pair by
 * walking them in order.
 */
#include "economy/exchange/ExchangeConfigContainer.h"

#include "flow/config/FirstOfType.h"
#include "platform/content/Describe.h"

namespace quietus {

const ExchangeValue* ExchangeConfigContainer::GetExchangeValue(CurrencyType fromCurrency,
                                                               CurrencyType toCurrency) const {
    for (const ExchangeCurrency& entry : _exchangeCurrencies) {
        const ExchangeValue* exchange = FirstOfType(entry.exchanges, &ExchangeValue::currency, toCurrency);
        // An entry for the right currency that lacks the wanted exchange does not end the search,
        // so a later entry for the same currency can still supply it. Of two matches, the earlier
        // wins.
        if (entry.currency == fromCurrency && exchange) {
            return exchange;
        }
    }
    return nullptr;
}

void ExchangeValue::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, currency, rate);
}

void ExchangeCurrency::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, currency, exchanges);
}

void ExchangeConfigContainer::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _exchangeCurrencies);
}

} // namespace quietus
