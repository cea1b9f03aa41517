#pragma once

#include "platform/content/Template.h"
#include "ui/meta/rewards/RewardsDataForRewardsPanel.h"
#include "ui/screens/panels/Panel.h"

#include <vector>

// The end of a mission. Its contract, on top of a stack of those to come, is crossed out and flies off; then all that
// the mission paid is listed, and may be doubled for a video.
namespace quietus {

class ButtonWrapper;
class ContractElement;
class ContractsPanelSettings;
class Image;
class RewardsPanel;

class ContractsPanel final : public Panel {
public:
    void Describe(FieldVisitor& fields) override;

    // The mission's rewards, which have been granted already. Call it before showing.
    void Init(const RewardsDataForRewardsPanel& rewardsData) { _rewardsData = rewardsData; }
    void Show(bool horizontalSwitch = false, int direction = 0) override;

private:
    void OnCreate() override;

    void DealCards();
    ContractElement& AddCardAtBack();
    Vec3 PlaceInStack(float depth) const;

    Routine Perform();
    Routine CrossOut(Ref<ContractElement> card);
    Routine FlyAway(Ref<ContractElement> card);
    Routine AdvanceStack();

    void ShowEndLevelMoneyPanel();
    void TryShowDublicateReward();
    void DublicateAndLeave();
    void Continue();
    void SetButtonsInteractable(bool interactable);

    Ref<ContractsPanelSettings> _settings;
    Ref<Node> _missionCompletness; // the heading
    Ref<Node> _contractsLayout;
    Template<Image> _crossPrefab;
    Ref<ButtonWrapper> _continueButton;
    Ref<ButtonWrapper> _dublicateRewardsButton;
    Ref<UITopBottomAnimator> _uiAnimator;
    Ref<RewardsPanel> _rewardsPanel;
    Ref<Node> _rewardNotUsedLabel;
    Ref<Node> _rewardClaimedLabel;
    float _blacknessReduce = 2.f;                         // the last card is darker than the first by one over this
    float _timeBeforeShowContinueIfContainsReward = 1.5f; // seconds

    std::vector<Ref<ContractElement>> _createdContracts; // the front card first
    Vec3 _elementsOffset{0.f};                           // from a card to the one in front of it
    RewardsDataForRewardsPanel _rewardsData;
};

} // namespace quietus
