#pragma once

#include "platform/content/Template.h"
#include "ui/screens/panels/Panel.h"
#include "ui/screens/popups/AmountView.h"
#include "ui/screens/popups/FreePackInfo.h"

#include <vector>

namespace quietus {

class Animator;
class ButtonWrapper;

class FreePackRewardView final : public AmountView {};

// A pack of rewards, granted for watching a video.
//
//     panels.OpenPanel<FreePackPanel>(false, true)->Init(FreePackInfo::FreePack(*configs.FreePacksConfig));
class FreePackPanel : public Panel {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(FreePackInfo info);
    void Show(bool horizontalSwitch = false, int direction = 0) override;
    void ClaimButtonClicked();
    void CloseButtonClicked() { Hide(); }

private:
    void OnCreate() override;
    void Claim();

    Template<FreePackRewardView> _rewardIconPrefab;
    Ref<Node> _rewardsParent;
    Ref<ButtonWrapper> _claimButton;
    Ref<ButtonWrapper> _closeButton;
    Ref<Animator> _animator;
    FreePackInfo _info;
    std::vector<Ref<FreePackRewardView>> _rewardViews;
};

// A class of its own, because a stack holds one popup of each class.
class FreeMegaPackPanel final : public FreePackPanel {};

} // namespace quietus
