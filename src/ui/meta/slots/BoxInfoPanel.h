#pragma once

#include "economy/EconomyEnums.h"
#include "platform/content/Template.h"
#include "platform/object/Signal.h"
#include "ui/meta/slots/SecondTicker.h"
#include "ui/screens/panels/Panel.h"

#include <string>
#include <string_view>
#include <vector>

// The popup about a box whose timer still runs: what it may hold, and the ways to open it early. A short wait can be
// skipped for a video, a long one shortened by a video, and any paid off in diamonds.
namespace quietus {

class BoxSlotGroup;
class ButtonWrapper;
class CanvasGroup;
class ChestRewardPossibilityIcon;
class Image;
class Text;

class BoxInfoPanel final : public Panel {
public:
    // After a box was opened for diamonds.
    Signal<> RaiseRequestToUpdateAllButtons;

    void Describe(FieldVisitor& fields) override;

    // Call it before each showing.
    void Init(const Ref<BoxSlotGroup>& group);
    void Show(bool horizontalSwitch = false, int direction = 0) override;
    void Hide(bool horizontalSwitch = false, int direction = 0) override;

    void UpdateButtons();
    void UpdateTimer(std::string text);
    int DiamondCost() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    void ListPossibleRewards();
    void Refresh();

    void OpenFreeButtonPressed();
    void OpenByRewardButtonPressed();
    void ReduceTimerButtonPressed();
    void OpenByCurrencyButtonPressed();
    void OpenBox(std::string_view way);
    void ReduceTimer();
    void ClosePanel();

    Ref<UITopBottomAnimator> _uiAnimator;
    Ref<ButtonWrapper> _rewardOpen;
    Ref<ButtonWrapper> _rewardTimerReduce;
    Ref<ButtonWrapper> _openByCurrency;
    Ref<ButtonWrapper> _openFree;
    Ref<ButtonWrapper> _closeButton;
    Ref<ButtonWrapper> _backgroundCloseButton;
    Ref<Text> _openCostText;
    Ref<CanvasGroup> _openByCurrencyGroup;
    Ref<Node> _timerPanel;
    Ref<Text> _timer;
    Ref<Text> _boxName;
    Ref<Image> _boxIcon;
    Ref<Node> _rewardsLayout;
    Template<> _plusIcon; // goes before each kind of skin piece
    Template<ChestRewardPossibilityIcon> _possibilityIconPrefab;
    int _diamondCostByHour = 10; // for each hour begun

    std::vector<Ref<Node>> _createdPossibilityIcons;
    BoxType _boxType = BoxType::None;
    Ref<BoxSlotGroup> _data; // null while closed
    SecondTicker _updateTimer;
};

} // namespace quietus
