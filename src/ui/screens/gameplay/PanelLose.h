#pragma once

#include "ui/screens/panels/Panel.h"

namespace quietus {

class ButtonWrapper;
class RewardsDataForRewardsPanel;
class RewardsPanel;

// The lose screen. On a mission's first level it offers a restart; on any other, a revive for a video or the menu.
class PanelLose final : public Panel {
public:
    void Describe(FieldVisitor& fields) override;
    void Show(bool horizontalSwitch = false, int direction = 0) override;

    // Lists what the mission has paid so far, then brings the buttons in.
    void ShowEndLevelMoneyPanel(const RewardsDataForRewardsPanel& rewards);

    void Revive();
    void ToMainMenu();
    void RestartLevelCycle();

private:
    void OnCreate() override;

    void PopButtonsIn();
    void RestartAfterAd();
    void RestartWithoutAd();

    Ref<RewardsPanel> _rewardsPanel;
    Ref<ButtonWrapper> _restartCycleButton; // to the menu
    Ref<ButtonWrapper> _rewardReviveButton;
    Ref<ButtonWrapper> _restartButton;
    Ref<UITopBottomAnimator> _uiAnimator;

    bool _isFirstLevelOfCycle = false;
};

} // namespace quietus
