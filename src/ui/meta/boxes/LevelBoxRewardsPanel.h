#pragma once

#include "ui/meta/boxes/BoxRewardsPanel.h"

// Shown after a win in which the level's box was opened: what the box gave, the spins, and on to the next level. The
// box primes it through `InitRewards` as it opens.
namespace quietus {

class Image;

class LevelBoxRewardsPanel final : public BoxRewardsPanel {
public:
    LevelBoxRewardsPanel() : BoxRewardsPanel("UI:DroppedObjects:Rolling") {}

    void Describe(FieldVisitor& fields) override;

    void InitRewards(BoxType boxType, std::vector<PairCountRewardable> changeableRewards,
                     std::vector<PureRewardInfo> notChangeableRewards) override;

    void Show(bool horizontalSwitch = false, int direction = 0) override;
    void Hide(bool horizontalSwitch = false, int direction = 0) override;

private:
    void ClosePanel() override;
    Routine Reveal();

    Ref<UITopBottomAnimator> _uiAnimator;
    Ref<Image> _boxIcon;
};

} // namespace quietus
