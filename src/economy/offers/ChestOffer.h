#pragma once

#include "economy/wallets/IMoneyManager.h"
#include "platform/object/Component.h"

#include <vector>

namespace quietus {

class ButtonWrapper;
class Image;
class Text;

// A shop card that opens a box for diamonds, there and then: no slot and no timer is involved.
class ChestOffer final : public Component, public ICurrencyUpdated {
public:
    void Init();
    void TryBuy();

    void Describe(FieldVisitor& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCurrencyUpdated(const ParametersUpdate& parameters) override;
    void SwitchInteraction();

    BoxType _boxType = BoxType::None;
    Ref<Text> _description;
    Ref<Image> _icon;
    Ref<Image> _background;
    Ref<Text> _costText;
    Ref<ButtonWrapper> _buyButton;
    Ref<Image> _buttonBackground;
    Ref<Node> _foreground; // covers the card while diamonds are short
    int _costAmount = 0;
};

// The shop's row of chests.
class ChestsOffers final : public Component {
public:
    void Init();

    void Describe(FieldVisitor& fields) override;

private:
    std::vector<Ref<ChestOffer>> _chests;
};

} // namespace quietus
