#pragma once

#include "ui/screens/panels/Panel.h"

namespace quietus {

class ButtonWrapper;
class RewardsDataForRewardsPanel;
class RewardsPanel;

// A win screen whose rewards can be doubled for a video. The campaign's win road goes on without it.
class PanelWin final : public Panel {
public:
    void Describe(FieldVisitor& fields) override;
    void Show(bool horizontalSwitch = false, int direction = 0) override;

    // Lists rewards that have been claimed already, then brings the buttons in.
    void ShowEndLevelMoneyPanel(const RewardsDataForRewardsPanel& rewards);

private:
    void OnCreate() override;

    void PopButtonsIn();
    void SetClaimed(bool claimed);
    void DublicateRewards();
    void Continue();
    void ContinueAfterAd();
    void ContinueWithoutAd();
    void LoadNextLevel();

    Ref<RewardsPanel> _rewardsPanel;
    Ref<ButtonWrapper> _continueButton;
    Ref<ButtonWrapper> _dublicateRewardsButton;
    Ref<Node> _rewardNotUsedLabel;
    Ref<Node> _rewardClaimedLabel;
    Ref<UITopBottomAnimator> _uiAnimator;
    float _timeBeforeShowContinueIfContainsReward = 1.5f; // seconds
};

} // namespace quietus
