#pragma once

#include "platform/content/Template.h"
#include "platform/object/Component.h"
#include "ui/meta/rewards/RewardsDataForRewardsPanel.h"

namespace quietus {

class RewardIcon;
class RewardsSpinPanel;

// The list of rewards on every screen that pays out. It reveals its tiles one by one, and drops them when deactivated.
class RewardsPanel final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    // With `isClaim`, each reward is claimed as its tile appears.
    void ShowRewards(RewardsDataForRewardsPanel rewardsData, Callback<> finishCallback, bool isClaim);
    Ref<RewardsSpinPanel> ActivateSpin(BoxType boxType, bool isShowFlyingIcons);
    // Claims once more the rewards that may be doubled.
    void DublicateCurrentRewards();
    void Cleanup();

private:
    void OnDisable() override { Cleanup(); }
    Routine Reveal(Callback<> finishCallback);

    Ref<Node> _rewardsLayout;
    Template<RewardIcon> _rewardIconPrefab;
    Ref<RewardsSpinPanel> _spinPanel; // only on screens that offer a spin
    Ref<Node> _emptyNote;             // optional: shown in place of a list with nothing in it
    float _startDelay = 1.f;          // seconds

    std::vector<Ref<RewardIcon>> _createdRewardIcons;
    RewardsDataForRewardsPanel _rewardData;
    RoutineHandle _reveal;
    bool _isClaim = false;
};

} // namespace quietus
