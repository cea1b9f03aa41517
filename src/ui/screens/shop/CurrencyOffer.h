#pragma once

#include "economy/offers/OfferCycle.h"
#include "platform/object/Component.h"
#include "platform/object/Signal.h"

#include <string>

namespace quietus {

class ButtonWrapper;
class Text;

// What the shop's cards of diamonds and of money have in common: an amount, and the looks and the button of an
// `OfferCycle`.
class CurrencyOffer : public Component {
public:
    // Raised when the card moves on in its cycle.
    Signal<> OnStateChanged;

    void Describe(FieldVisitor& fields) override;

    virtual void TryBuy();
    // Whether the free claim is waiting. False before the card has been set up.
    bool IsFree() const { return _cycle && _cycle->Update(_cooldown) == OfferCycle::State::Free; }

protected:
    virtual void Grant() = 0;

    void ShowAmount(int amount);
    // The cycle must outlast the card.
    void FollowCycle(OfferCycle& cycle, int cooldownHours, const char* adPlacement);
    // For a card that is bought instead.
    void HideCycle();
    void SetAvailable(bool isAvailable);

private:
    void OnCreate() override;
    void OnFrame() override;
    void ClaimForAd();
    void Refresh();

    std::string _titleText;
    Ref<Text> _title;
    Ref<Node> _adsCircle;
    Ref<Node> _adsButton;
    Ref<Node> _freeButton;
    Ref<Node> _timer;
    Ref<Node> _bgShining;
    Ref<Node> _inactiveFG;
    Ref<Text> _oldValue;
    Ref<Text> _newValue;
    Ref<Text> _timerText;
    Ref<ButtonWrapper> _buyButton;

    OfferCycle* _cycle = nullptr;
    TimeSpan _cooldown;
    const char* _adPlacement = "";
    OfferCycle::State _shownState = OfferCycle::State::Free;
};

} // namespace quietus
