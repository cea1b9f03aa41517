#pragma once

#include "core/container/IDependency.h"
#include "economy/exchange/ExchangeInfo.h"
#include "platform/object/Signal.h"

#include <vector>

namespace quietus {

class CurrencyInterlayer;
class ExchangeConfigContainer;

// Covers a shortfall of one currency with others. A screen asks whether its costs can be paid; if that takes an
// additional payment, it sets the record's `Callback` and opens the window, which executes the exchange when the player
// confirms.
class IExchangeService {
public:
    virtual ~IExchangeService() = default;

    virtual Signal<const ExchangeInfo&>& OnCalledOpeningExchangeWindow() = 0;

    // These take nothing, and always fill the record. The additional currencies are in order of preference.
    virtual bool CanExchangeWithAdditionalPayment(CurrencyType mainCurrency, int requiredAmount,
                                                  const std::vector<CurrencyType>& possibleAdditionalCurrencies,
                                                  ExchangeInfo& exchangeInfo) const = 0;
    virtual bool
    CanExchangeWithMultipleAdditionalPayments(const CurrencyAmounts& requiredCurrencies,
                                              const std::vector<CurrencyType>& possibleAdditionalCurrencies,
                                              ExchangeInfo& exchangeInfo) const = 0;

    // Takes all that the record says, or nothing when it failed or a balance has since fallen short.
    virtual bool ExecuteExchange(const ExchangeInfo& exchangeInfo) = 0;
    virtual void CallOpeningExchangeWindow(const ExchangeInfo& exchangeInfo) = 0;
};

class ExchangeService final : public Object, public IExchangeService, public IDisposable {
public:
    ExchangeService(Ref<const ExchangeConfigContainer> rates, Ref<CurrencyInterlayer> currencies)
        : _rates(std::move(rates)), _currencies(std::move(currencies)) {}

    Signal<const ExchangeInfo&>& OnCalledOpeningExchangeWindow() override { return _onCalledOpeningExchangeWindow; }
    bool CanExchangeWithAdditionalPayment(CurrencyType mainCurrency, int requiredAmount,
                                          const std::vector<CurrencyType>& possibleAdditionalCurrencies,
                                          ExchangeInfo& exchangeInfo) const override;
    bool CanExchangeWithMultipleAdditionalPayments(const CurrencyAmounts& requiredCurrencies,
                                                   const std::vector<CurrencyType>& possibleAdditionalCurrencies,
                                                   ExchangeInfo& exchangeInfo) const override;
    bool ExecuteExchange(const ExchangeInfo& exchangeInfo) override;
    void CallOpeningExchangeWindow(const ExchangeInfo& exchangeInfo) override;

    void Dispose() override { _onCalledOpeningExchangeWindow.DisconnectAll(); }

private:
    struct Cover {
        CurrencyAmounts payments;
        CurrencyMap<float> rates;
        bool isComplete = false;
    };

    Cover CoverShortfall(const CurrencyAmounts& missing, const std::vector<CurrencyType>& additionalCurrencies) const;

    Ref<const ExchangeConfigContainer> _rates;
    Ref<CurrencyInterlayer> _currencies;
    Signal<const ExchangeInfo&> _onCalledOpeningExchangeWindow;
};

} // namespace quietus
