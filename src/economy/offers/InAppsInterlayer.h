#pragma once

#include "core/container/IDependency.h"
#include "economy/EconomyEnums.h"
#include "platform/object/Component.h"

namespace quietus {

class Configs;

// Delivers what an offer gives. Every grant is claimed at once and shown flying to the counters.
class InAppsInterlayer final : public Component, public IDependency {
public:
    void Inject() override;

    // These two do nothing for a player who has it already.
    void GrantVip(bool withCurrency);
    void GrantNoAds();
    void GrantLimitedSkinOffer();

    // The goods alone, without the state that marks the offer as taken.
    void UseVipRewards();
    void UseSkinLimitedOffer();

    void AddAndSpawnCurrency(CurrencyType type, int amount, bool isSpecial);
    void CreateOfferFromBoxAndClaim(BoxType boxType);

    void Describe(FieldVisitor& fields) override;

private:
    Ref<Configs> _configs;
};

} // namespace quietus
