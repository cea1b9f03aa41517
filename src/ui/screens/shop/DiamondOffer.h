#pragma once

#include "economy/EconomyEnums.h"
#include "ui/screens/shop/CurrencyOffer.h"

#include <vector>

namespace quietus {

struct InAppsConfigs;

// A card that gives a box of diamonds, first for nothing and then for videos.
class DiamondOffer final : public CurrencyOffer {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(const InAppsConfigs& configs);

private:
    void Grant() override;

    BoxType _boxType = BoxType::None;
};

// The shop's row of them.
class DiamondsOffers final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(const InAppsConfigs& configs);
    DiamondOffer& First() const { return *_offers.at(0); }

private:
    std::vector<Ref<DiamondOffer>> _offers;
};

} // namespace quietus
