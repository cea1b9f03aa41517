/*
 * Keeps the stored facts about offers and combines them with the skin store and the ads manager to
 * say what the player has and whether the limited offer is on. `Init` settles the day parity, and
 * the two cycles are handed out by reference.
 */
#include "economy/offers/OffersResolver.h"

#include "core/container/DIContainer.h"
#include "economy/store/StoreExtension.h"
#include "services/ads/ADSManager.h"

namespace quietus {

void OffersResolver::Inject() {
    DIContainer::RegisterAsSingle<OffersResolver>(this);
}

void OffersResolver::Init() {
    // A stored 1 is final, while 0 is worked out again: day 40 stores 0, day 41 stores 1, and
    // later calls change nothing.
    if (_firstDay.Value() != 1) {
        _firstDay.SetValue(_timeCounter.DayOfYear() % 2);
    }
}

bool OffersResolver::LimitedOfferBought() const {
    return _limitedOfferBought.Value();
}

void OffersResolver::SetBoughtLimitedOffer() {
    _limitedOfferBought.SetValue(true);
}

// Both checks are needed, since the skin's pieces can be completed without buying the offer.
bool OffersResolver::IsLimitedOfferEnable() const {
    return !LimitedOfferBought() && !IsSkinAlreadyUnlocked(UpgradableType::Mortvane);
}

int OffersResolver::FirstDayEven() const {
    return _firstDay.Value();
}

bool OffersResolver::IsHaveVip() const {
    return apps::ADSManager::IsVip();
}

bool OffersResolver::IsSkinAlreadyUnlocked(UpgradableType skin) const {
    return StoreExtension::GetProductOfType(StoreExtension::SkinStore(), skin)->PiecesRemaining() <= 0;
}

} // namespace quietus
