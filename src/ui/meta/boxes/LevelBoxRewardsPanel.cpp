/*
 * Presents the rewards of a level's box after a win and leads on to the next level. InitRewards
 * must come first, as it stores the rewards and sets the box's picture; Show then resets the base
 * class's offer and starts Reveal, which brings in the list and later the close button.
 */
#include "ui/meta/boxes/LevelBoxRewardsPanel.h"

#include "core/container/DIContainer.h"
#include "economy/rewards/RewardsExtentions.h"
#include "platform/content/Describe.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "services/analytics/EventsLogger.h"
#include "ui/screens/canvases/GameplayCanvas.h"
#include "ui/screens/canvases/MetaCanvas.h"
#include "ui/screens/widgets/UITopBottomAnimator.h"

namespace quietus {
namespace {

constexpr const char* kLevelBoxSession = "LevelBoxRewardsPanel";
constexpr float kLevelBoxListDelay = 0.3f; // seconds
constexpr float kLevelBoxCloseDelay = 1.f; // seconds after the list has faded in

} // namespace

void LevelBoxRewardsPanel::Describe(FieldVisitor& fields) {
    BoxRewardsPanel::Describe(fields);
    DESCRIBE(fields, _uiAnimator, _boxIcon);
}

void LevelBoxRewardsPanel::InitRewards(BoxType boxType, std::vector<PairCountRewardable> changeableRewards,
                                       std::vector<PureRewardInfo> notChangeableRewards) {
    BoxRewardsPanel::InitRewards(boxType, std::move(changeableRewards), std::move(notChangeableRewards));
    // The box type must have a rewardable, since its icon is read from the result directly.
    const Ref<Rewardable> box = RewardsExtentions::FindRewardable(RewardsExtentions::BoxToRewardable(boxType));
    _boxIcon->SetSprite(RewardsExtentions::GetRewardIcon(*box, /*isGeneralForSkin=*/false));
}

void LevelBoxRewardsPanel::Show(bool horizontalSwitch, int direction) {
    Panel::Show(horizontalSwitch, direction);
    ResetOffer(/*allowsSpins=*/true);
    apps::EventsLogger::SessionEvent(kLevelBoxSession, apps::SessionStatue::Started);
    _uiAnimator->ShowAnimation();
    DIContainer::AsSingle<MetaCanvas>()->SetActiveDiamondsPanel(true);
    StartRoutine(Reveal());
}

void LevelBoxRewardsPanel::Hide(bool, int) {
    HideAfter(*_uiAnimator);
    apps::EventsLogger::SessionEvent(kLevelBoxSession, apps::SessionStatue::Completed);
}

// The close button is due about 1.8 seconds after Show: 0.3 of delay, 0.5 of fading and 1 more. If
// a spin is running by then, OfferClose does nothing and FinishSpin brings the button instead.
Routine LevelBoxRewardsPanel::Reveal() {
    AWAIT(Seconds{kLevelBoxListDelay});
    ShowRewardsList(/*isShowFlyingIcons=*/false);
    AWAIT(FadeListIn());
    AWAIT(Seconds{kLevelBoxCloseDelay});
    OfferClose();
}

// The screen stays up while the curtain falls; a spin bought then would never land.
void LevelBoxRewardsPanel::ClosePanel() {
    // Marks the panel as busy, so a Reveal still waiting cannot bring the close button back.
    WithdrawOffer();
    DIContainer::AsSingle<MetaCanvas>()->SetActiveDiamondsPanel(false);
    DIContainer::AsSingle<GameplayCanvas>()->LoadNextLevelWithAds();
}

} // namespace quietus
