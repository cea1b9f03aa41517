/*
 * Shows a pack's rewards as icons and grants them once a rewarded video calls back. `Init` takes
 * ownership of the pack and builds one view per reward; the claim button only starts the video,
 * and `Claim` does the granting and then hides the panel.
 */
#include "ui/screens/popups/FreePackPanel.h"

#include "platform/animation/Animator.h"
#include "platform/content/Describe.h"
#include "services/ads/ADSManager.h"
#include "services/ads/AdsConstants.h"
#include "ui/screens/widgets/ButtonWrapper.h"

namespace quietus {

void FreePackPanel::Describe(FieldVisitor& fields) {
    Panel::Describe(fields);
    DESCRIBE(fields, _rewardIconPrefab, _rewardsParent, _claimButton, _closeButton, _animator);
}

void FreePackPanel::OnCreate() {
    Panel::OnCreate();
    _claimButton->AddListener({this, &FreePackPanel::ClaimButtonClicked});
    _closeButton->AddListener({this, &FreePackPanel::CloseButtonClicked});
}

void FreePackPanel::Init(FreePackInfo info) {
    // A panel is reused for later packs, so the views of the previous one go first.
    for (const Ref<FreePackRewardView>& view : std::exchange(_rewardViews, {})) {
        view->GetNode().DestroyNow();
    }
    _info = std::move(info);
    for (const std::unique_ptr<IFreePackReward>& reward : _info.Rewards) {
        _rewardViews.push_back(_rewardIconPrefab.Instantiate(_rewardsParent));
        _rewardViews.back()->Init(reward->Icon(), reward->Text());
    }
}

// When opened through `OpenPanel`, this runs before `Init` has filled the panel, so it cannot rely
// on `_info`.
void FreePackPanel::Show(bool horizontalSwitch, int direction) {
    Panel::Show(horizontalSwitch, direction);
    _animator->SetTrigger("Start");
}

void FreePackPanel::ClaimButtonClicked() {
    apps::ADSManager::ShowRewardedVideo(apps::AdsConstants::FreePack, {this, &FreePackPanel::Claim});
}

void FreePackPanel::Claim() {
    for (const std::unique_ptr<IFreePackReward>& reward : _info.Rewards) {
        reward->Claim();
    }
    Hide();
}

} // namespace quietus
