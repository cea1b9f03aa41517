#pragma once

#include "platform/content/Template.h"
#include "platform/math/Curve.h"
#include "ui/meta/boxes/BoxRewardsPanel.h"
#include "ui/meta/preview/ScenesPreviewCreator.h"

// The show that follows the opening of a box, whose rewards have been granted already. The player taps the 3D box open
// one card at a time, or skips; then come the list and the spins. It also holds the boxes tutorial's last step.
namespace quietus {

class Image;
class LootboxDataContainer;
class RewardFullIcon;

class BoxOpenPanel final : public BoxRewardsPanel {
public:
    BoxOpenPanel() : BoxRewardsPanel("UI:Spin:Rolling") {}

    void Describe(FieldVisitor& fields) override;

    void Show(bool horizontalSwitch = false, int direction = 0) override;
    void Hide(bool horizontalSwitch = false, int direction = 0) override;

private:
    void OnCreate() override;
    void OnDisable() override;

    void ClosePanel() override;
    void SetClosePanelAsDefault() override;
    void FinishTutorial();

    Routine OpenCardByCard();
    Routine OpenForNextCard();
    void ShowRewardsCard();
    void RemoveCard();
    void Skip();
    Routine ListRewards();

    Template<OpenBoxScene> _boxScenePrefab;
    Ref<LootboxDataContainer> _boxDataContainer;
    Ref<Node> _lootboxRenderer; // holds the picture of the box
    Ref<Node> _tapHint;
    Ref<ButtonWrapper> _skipRewardsButton;
    Template<RewardFullIcon> _rewardFullIconPrefab;
    Ref<Node> _fullRewardIconsLayout;
    Curve _rewardFullMovementCurve;
    Curve _rewardFullScaleCurve;
    Ref<Node> _closeFingerTutorialPoint;
    Ref<Image> _closeTutorialImage;
    float _quickPressSkipTime = 0.5f; // seconds after a reveal before the next tap counts

    ScenesPreviewCreator _scenesCreator;
    Ref<OpenBoxScene> _createdBoxScene;
    Ref<Node> _createdFullRewardIcon;
    std::size_t _rewardsCounter = 0; // cards revealed so far
};

} // namespace quietus
