#pragma once

#include "economy/wallets/IMoneyManager.h"
#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/object/Signal.h"
#include "player/abilities/AbilityType.h"

#include <vector>

namespace quietus {

class AbilityConfig;
class Button;
class ButtonWrapper;
class CurrencyInterlayer;
class Image;
class SparkleBurst;
class Text;

// One card of the abilities roll. Its offer can be taken once: for its price, for a video, or free.
class Slot final : public Component, public ICurrencyUpdated {
public:
    // Tells whether it was taken for free.
    Signal<bool> OnSlotBought;

    void Describe(FieldVisitor& fields) override;

    // Without buttons under it the card itself is the button, and costs nothing.
    void Init(bool isUseUnderButtons, CurrencyType currencyType);
    // Settles on an offer, with the button that takes it.
    void SetAbility(AbilityType type);
    // Changes the face alone, as the roll does.
    void SetView(const Ref<AbilityConfig>& ability);
    void SetFree(bool isFree);
    void SetIsCanBuy(bool isCanBuy) { _isCanBuy = isCanBuy; }
    void DeactivateButtons();

    void TryBuy();
    void TryShowReward();
    void GetForFree();

    void OnCurrencyUpdated(const ParametersUpdate& parameters) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { _isCanBuy = false; }
    void OnDestroy() override;

    bool IsVideoCard() const;
    bool CanTake() const { return _isCanBuy && !_isTaken; }
    void UpdateBuyButtonEnable();
    void SetRewardImageAvailable(bool available);
    void ActivateAbility(bool withMoney);
    void ShowAsTaken();
    void Take(std::string_view way, bool isFree);

    int _section = 1;
    std::vector<Color> _slotsTypeBG; // by the ability's section, from 1
    Ref<Node> _boughtCurtain;
    Ref<Text> _title;
    Ref<Text> _value;
    Ref<Image> _slotBG;
    Ref<Image> _abilityIcon;
    Ref<Image> _underIcon;
    Ref<Text> _cost;
    Ref<Button> _inImageButton;
    Ref<ButtonWrapper> _buyButton;
    Ref<ButtonWrapper> _rewardButton;
    Ref<ButtonWrapper> _freeButton;
    Ref<Node> _rewardAdsImage;
    Ref<Node> _isLoadingRewardImage;
    Ref<Node> _underButtons;
    Ref<Node> _inImageButtons;
    Ref<Node> _undericonPanel;
    Ref<Node> _underIconTextPanel;
    Ref<Text> _underIconText;
    Ref<Image> _buyButtonResourceIcon;
    Ref<SparkleBurst> _takenBurst;

    CurrencyType _currencyType = CurrencyType::None;
    Ref<CurrencyInterlayer> _currencyInterLayer;
    Ref<AbilityConfig> _ability;
    bool _isCanBuy = false;
    bool _isTaken = false;
    bool _isUseUnderButtons = true;
};

} // namespace quietus
