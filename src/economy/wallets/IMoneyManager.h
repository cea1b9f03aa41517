#pragma once

#include "core/container/IDependency.h"
#include "core/events/Event.h"
#include "economy/EconomyEnums.h"
#include "platform/object/Ref.h"

namespace quietus {

class Sprite;

enum class OperationType { Add = 0, Minus = 1 };

// One change of a wallet.
struct ParametersUpdate {
    int total = 0; // the balance after it
    int amount = 0;
    CurrencyType currency = CurrencyType::None;
    OperationType operation = OperationType::Add;
};

class ICurrencyUpdated {
public:
    virtual ~ICurrencyUpdated() = default;

    virtual void OnCurrencyUpdated(const ParametersUpdate& parameters) = 0;
};

// The wallet of one currency, registered under that currency's number. A change is not saved until someone asks.
class IMoneyManager : public IIdentificator {
public:
    virtual int Total() const = 0;
    virtual Ref<Sprite> Icon() const = 0;
    virtual Event<ICurrencyUpdated>& OnMoneyUpdated() = 0;

    // Both refuse, silently, an amount of 0 or less; removing also refuses more than there is.
    virtual bool AddCurrency(int amount) = 0;
    virtual bool RemoveCurrency(int amount) = 0;
    virtual void SaveCurrency() = 0;
    virtual bool HasMoneyAmount(int amount) const = 0;
    // Empties the wallet and saves it.
    virtual void ResetCurrency() = 0;
};

} // namespace quietus
