#pragma once

#include "core/container/IDependency.h"
#include "core/data/FieldKey.h"
#include "economy/EconomyEnums.h"
#include "economy/offers/DateAndTimeCounter.h"
#include "economy/offers/OfferCycle.h"
#include "platform/object/Object.h"

namespace quietus {

// The stored state of the offers, and the rule for when the limited skin offer is on.
class OffersResolver final : public Object, public IDependency {
public:
    // The save file of every offer.
    static constexpr const char* kFileName = "INAPPS";

    void Inject() override;
    void Init();

    bool LimitedOfferBought() const;
    void SetBoughtLimitedOffer();
    bool IsLimitedOfferEnable() const;
    // The limited offer shows on the days of the year with this parity. It is 0 until the first launch on an odd day.
    int FirstDayEven() const;
    const DateAndTimeCounter& TimeCounter() const { return _timeCounter; }

    bool IsHaveVip() const;
    // Whether it has all its pieces, claimed or not.
    bool IsSkinAlreadyUnlocked(UpgradableType skin) const;

    // Every widget of a row shares its cycle.
    OfferCycle& DiamondsCycle() { return _diamondsCycle; }
    OfferCycle& MoneyCycle() { return _moneyCycle; }

private:
    FieldKey<bool> _limitedOfferBought{"limited_offer", kFileName, false, true};
    FieldKey<int> _firstDay{"first_day", kFileName, 0, true};
    OfferCycle _diamondsCycle{"DiamondOffer", "NextTimer", kFileName};
    OfferCycle _moneyCycle{"MoneyOfferTimer", "NextTimerMoney", kFileName};
    DateAndTimeCounter _timeCounter;
};

} // namespace quietus
