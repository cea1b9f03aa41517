#pragma once

#include "economy/EconomyEnums.h"
#include "player/abilities/AbilityType.h"
#include "ui/screens/panels/Panel.h"

#include <array>
#include <vector>

namespace quietus {

class AbilititesShopConfigs;
class ButtonWrapper;
class Image;
class Slot;
class Text;
class TotalCoinsText;

// Comes before some levels: three cards roll like a slot machine and settle on abilities to take. A player who nears a
// mission's end badly hurt is offered two heals and armour instead, with no roll.
class AbilitiesPanel final : public Panel {
public:
    void Describe(FieldVisitor& fields) override;

    void Show(bool horizontalSwitch = false, int direction = 0) override;
    void Hide(bool horizontalSwitch = false, int direction = 0) override;

    // A video for more of the currency.
    void TryShowReward();
    void TryClosePanelAfterBuyingAbility(bool gotAbilityForFree);

private:
    using Offers = std::array<AbilityType, 3>;

    void OnStart() override;

    Routine Generate();
    bool IsFreeOfferDue() const;
    void StartRoll(const Offers& offers);
    void ShowRandomFaces();
    void EndRoll();
    void Settle(const Offers& offers);
    void ShowButtons();
    void GrantVideoReward();
    void Close();

    Ref<AbilititesShopConfigs> _configs;
    std::vector<Ref<Slot>> _slots; // left to right
    Ref<Slot> _armorHealPanelSlot; // stands in for the third among the heals
    Ref<UITopBottomAnimator> _topBottomAnimator;
    Ref<ButtonWrapper> _closeButton;
    Ref<ButtonWrapper> _rewardButton;
    Ref<Text> _rewardByAdsText;
    bool _isSlotsHaveButtons = true;
    float _timeBeforeShowContinueIfContainsReward = 1.f; // seconds
    Ref<Image> _rewardResourceIcon;
    CurrencyType _currencyType = CurrencyType::Money;
    Ref<TotalCoinsText> _likesCounter;

    RoutineHandle _generation;
    int _boughtSlots = 0; // offers that may still be taken
    bool _isHealPanel = false;
};

} // namespace quietus
