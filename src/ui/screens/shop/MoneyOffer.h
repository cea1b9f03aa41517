#pragma once

#include "economy/wallets/IMoneyManager.h"
#include "ui/screens/shop/CurrencyOffer.h"

#include <vector>

namespace quietus {

class Configs;
class Image;
struct InAppsConfigs;
struct IntPair;

// A card that gives money: either first for nothing and then for videos, or always for diamonds.
class MoneyOffer final : public CurrencyOffer, public ICurrencyUpdated {
public:
    void Describe(FieldVisitor& fields) override;

    // The pair is the price in diamonds and the amount of money.
    void Init(const InAppsConfigs& configs, const IntPair& costValuePair);
    void TryBuy() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCurrencyUpdated(const ParametersUpdate& parameters) override;
    void Grant() override;
    void RefreshPrice();

    bool _isFreeButton = false;
    Ref<Node> _x2Circle;
    Ref<Image> _purchaseButton;
    Ref<Text> _purchaseCost;
    int _price = 0;
    int _amount = 0;
};

// The shop's row of them, in the order of `InAppsConfigs::MoneyCostPair`.
class MoneyOffers final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(const Configs& configs);
    MoneyOffer& First() const { return *_offers.at(0); }

private:
    std::vector<Ref<MoneyOffer>> _offers;
};

} // namespace quietus
