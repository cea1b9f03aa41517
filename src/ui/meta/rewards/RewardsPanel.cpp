/*
 * Shows a list of rewards as tiles that appear in turn, and can claim each one as it appears.
 * ShowRewards() clears the previous list and starts Reveal(), which builds hidden tiles from the
 * records and then walks the claimable pairs, matching the two by index. DublicateCurrentRewards()
 * relies on those tiles and the stored data, so it has to come after the tiles are built and
 * before Cleanup().
 */
#include "ui/meta/rewards/RewardsPanel.h"

#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "economy/wallets/ShortCount.h"
#include "platform/content/Describe.h"
#include "ui/meta/boxes/RewardsSpinPanel.h"
#include "ui/meta/rewards/RewardIcon.h"

namespace quietus {
namespace {

constexpr float kRevealInterval = 0.3f; // seconds from one tile to the next

} // namespace

void RewardsPanel::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _rewardsLayout, _rewardIconPrefab, _spinPanel, _emptyNote, _startDelay);
    fields.MayBeEmpty(_emptyNote);
    fields.MayBeEmpty(_spinPanel);
}

void RewardsPanel::ShowRewards(RewardsDataForRewardsPanel rewardsData, Callback<> finishCallback, bool isClaim) {
    if (_spinPanel) {
        _spinPanel->GetNode().SetActive(false);
    }
    // The old reveal must stop before its data is replaced, since it reads _rewardData between
    // waits. Its callback is then not called.
    Cleanup();
    _rewardData = std::move(rewardsData);
    _isClaim = isClaim;
    if (_emptyNote) {
        _emptyNote->SetActive(_rewardData.GetChangeable().empty());
    }
    _reveal = StartRoutine(Reveal(std::move(finishCallback)));
}

Routine RewardsPanel::Reveal(Callback<> finishCallback) {
    for (const PureRewardInfo& record : _rewardData.GetNotChengeable()) {
        const Ref<RewardIcon> tile = _rewardIconPrefab.Instantiate(_rewardsLayout);
        tile->Init(record);
        tile->SetVisible(false);
        _createdRewardIcons.push_back(tile);
    }
    AWAIT(Seconds{_startDelay});

    // With a start delay of 1 s, three tiles appear at 1.0, 1.3 and 1.6 s and the callback runs at
    // 1.9 s. An empty list calls it right after the start delay.
    for (std::size_t i = 0; i < _rewardData.GetChangeable().size(); ++i) {
        _createdRewardIcons.at(i)->SetVisible(true);
        DIContainer::AsSingle<IAudioManager>()->PlayRandomFromGroup("MoneyFillPop");
        if (_isClaim) {
            _rewardData.GetChangeable()[i].Claim();
        }
        AWAIT(Seconds{kRevealInterval});
    }
    finishCallback();
}

// Needs a screen that has a spin panel. The next ShowRewards() hides it again.
Ref<RewardsSpinPanel> RewardsPanel::ActivateSpin(BoxType boxType, bool isShowFlyingIcons) {
    _spinPanel->GetNode().SetActive(true);
    _spinPanel->Init(boxType, _startDelay, isShowFlyingIcons);
    return _spinPanel;
}

void RewardsPanel::DublicateCurrentRewards() {
    for (std::size_t i = 0; i < _rewardData.GetChangeable().size(); ++i) {
        const PairCountRewardable& pair = _rewardData.GetChangeable()[i];
        if (pair.Info.Rewardable->IsDublicatable()) {
            _createdRewardIcons.at(i)->SetVisible(true);
            // Widened before doubling, as a count of 1,500,000,000 would overflow a 32-bit int.
            _createdRewardIcons.at(i)->UpdateCount(ShortCount(std::int64_t{2} * pair.Count));
            pair.Claim();
        }
    }
}

void RewardsPanel::Cleanup() {
    _reveal.Stop();
    // The member is emptied before the loop, so a repeated call finds no tiles.
    for (const Ref<RewardIcon>& tile : std::exchange(_createdRewardIcons, {})) {
        if (tile) {
            tile->GetNode().Destroy();
        }
    }
}

} // namespace quietus
