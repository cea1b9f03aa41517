/*
 * Sets up the diamond cards, whose goods come from a box. A card takes its cycle from the
 * `OffersResolver` and leaves the claiming steps to `CurrencyOffer`.
 */
#include "ui/screens/shop/DiamondOffer.h"

#include "core/container/DIContainer.h"
#include "economy/offers/InAppsInterlayer.h"
#include "economy/offers/OffersResolver.h"
#include "economy/rewards/Box.h"
#include "flow/config/Configs.h"
#include "platform/content/Describe.h"
#include "services/ads/AdsConstants.h"

namespace quietus {

void DiamondOffer::Describe(FieldVisitor& fields) {
    CurrencyOffer::Describe(fields);
    DESCRIBE(fields, _boxType);
    fields.MustName(_boxType);
}

void DiamondOffer::Init(const InAppsConfigs& configs) {
    // These rewards are generated only to read the count of the last one for the card. Nothing is
    // claimed here.
    ShowAmount(Box::OfType(_boxType).GenerateRewards().back().Count);
    FollowCycle(DIContainer::AsSingle<OffersResolver>()->DiamondsCycle(), configs.WaitingForFreeDiamondsInHours,
                apps::AdsConstants::DiamondBox);
}

void DiamondOffer::Grant() {
    // The box is named by type again, so the rewards generated in `Init` are not the ones handed
    // over.
    DIContainer::AsSingle<InAppsInterlayer>()->CreateOfferFromBoxAndClaim(_boxType);
}

void DiamondsOffers::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _offers);
    fields.Needs(_offers, 1); // the store marks itself by whether the first is free
}

void DiamondsOffers::Init(const InAppsConfigs& configs) {
    for (const Ref<DiamondOffer>& offer : _offers) {
        offer->Init(configs);
    }
}

} // namespace quietus
