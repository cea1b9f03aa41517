/*
 * Plays the opening of a box: each tap brings out one reward card, then the scene goes and the
 * list of rewards fades in. OpenCardByCard waits for the taps and starts the animations, while the
 * cards themselves are made by ShowRewardsCard, which the 3D scene gets as a callback. Both the
 * full show and Skip end in ListRewards, after which the base class offers spins or the close
 * button. InitRewards must come before Show, which reads the box type and the display records.
 */
#include "ui/meta/boxes/BoxOpenPanel.h"

#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "flow/config/LootboxDataContainer.h"
#include "flow/progress/GameStates.h"
#include "platform/content/Describe.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "services/analytics/EventsLogger.h"
#include "ui/meta/boxes/RewardFullIcon.h"
#include "ui/meta/boxes/WorldBoxController.h"
#include "ui/meta/preview/OpenBoxScene.h"
#include "ui/screens/canvases/MenuCanvas.h"
#include "ui/screens/canvases/MetaCanvas.h"
#include "ui/screens/tutorial/FingerTutorial.h"
#include "ui/screens/widgets/GrowIn.h"

namespace quietus {
namespace {

// Seconds.
constexpr float kLongOpenWindUp = 0.7f; // from the first tap until the lid bursts open
constexpr float kLastCardSeconds = 1.5f;
constexpr float kBoxShrinkSeconds = 0.3f;
constexpr float kListDelay = 0.2f;
constexpr float kCardGrowSeconds = 0.6f;
constexpr float kCardRiseSeconds = 0.3f;
constexpr float kNextTutorialDelay = 0.3f;

constexpr float kCardRise = 0.1f; // of the screen's height
constexpr int kCloseBoxTutorialStep = 2;

void ReportBoxPanel(apps::SessionStatue status) {
    // No session events are sent during the menu tutorial.
    if (!FingerTutorial::IsCurrentlyInMenuTutorial()) {
        apps::EventsLogger::SessionEvent("BoxPanel", status);
    }
}

bool IsTutorialBox() {
    return GameStates::Get().IsSameAsBoxesTutorialSession;
}

} // namespace

void BoxOpenPanel::Describe(FieldVisitor& fields) {
    BoxRewardsPanel::Describe(fields);
    DESCRIBE(fields, _boxScenePrefab, _boxDataContainer, _lootboxRenderer, _tapHint, _skipRewardsButton,
             _rewardFullIconPrefab, _fullRewardIconsLayout, _rewardFullMovementCurve, _rewardFullScaleCurve,
             _closeFingerTutorialPoint, _closeTutorialImage, _quickPressSkipTime);
}

void BoxOpenPanel::OnCreate() {
    BoxRewardsPanel::OnCreate();
    _skipRewardsButton->AddListener({this, &BoxOpenPanel::Skip});
    // Inactive children are searched too, since the picture need not be showing when the panel is
    // created.
    _scenesCreator.SetPicture(_lootboxRenderer->GetComponentInChildren<RawImage>(Search::IncludeInactive));
}

void BoxOpenPanel::OnDisable() {
    _scenesCreator.DestroyScene();
    RemoveCard();
}

void BoxOpenPanel::Show(bool horizontalSwitch, int direction) {
    GetNode().SetActive(false); // ends whatever an earlier box still had going
    Panel::Show(horizontalSwitch, direction);
    // Without spins the base class goes straight to SetClosePanelAsDefault once the list is done,
    // and that is where the tutorial's finger appears.
    ResetOffer(/*allowsSpins=*/!IsTutorialBox());
    _rewardsCounter = 0;
    _lootboxRenderer->SetActive(true);
    GrowIn(*_lootboxRenderer);
    _createdBoxScene =
        _scenesCreator.CreateOpenBoxScene(_boxScenePrefab, _boxDataContainer->GetLootboxOfType(_currentLootboxType),
                                          {this, &BoxOpenPanel::ShowRewardsCard});
    ReportBoxPanel(apps::SessionStatue::Started);
    StartRoutine(OpenCardByCard());
}

void BoxOpenPanel::Hide(bool horizontalSwitch, int direction) {
    Panel::Hide(horizontalSwitch, direction);
    ReportBoxPanel(apps::SessionStatue::Completed);
}

// With no rewards the loop is skipped and the list still follows, after the same closing waits.
Routine BoxOpenPanel::OpenCardByCard() {
    _skipRewardsButton->GetNode().SetActive(false);
    DIContainer::AsSingle<IAudioManager>()->PlaySound("BoxOpen");

    for (std::size_t card = 0; card < _notChangableRewards.size(); ++card) {
        if (card > 0) {
            AWAIT(Seconds{_quickPressSkipTime});
        }
        _tapHint->SetActive(true);
        // Lets the current frame pass, so that a press made in it is not taken as the tap for this
        // card.
        AWAIT(NextFrame{});
        AWAIT(Until{Input::PointerPressed});
        _tapHint->SetActive(false);
        AWAIT(OpenForNextCard());
    }

    // From here on the list comes by itself; a skip now would start ListRewards in the middle of
    // the closing steps.
    _skipRewardsButton->GetNode().SetActive(false);
    AWAIT(Seconds{kLastCardSeconds});
    RemoveCard();
    _createdBoxScene->ScaleDownAnimation();
    // Gives the box its 0.3 seconds to shrink, because ListRewards destroys the scene at once.
    AWAIT(Seconds{kBoxShrinkSeconds});
    AWAIT(ListRewards());
}

Routine BoxOpenPanel::OpenForNextCard() {
    RemoveCard();
    // The counter grows only in ShowRewardsCard, so zero means that no card has come out yet. The
    // first opening stops the jitter, brings in the skip button and holds the sound back 0.7
    // seconds for the lid; later ones sound immediately.
    if (_rewardsCounter == 0) {
        _createdBoxScene->SetActiveBoxJitter(false);
        _createdBoxScene->PlayLongOpenAnimation();
        GrowIn(*_skipRewardsButton);
        AWAIT(Seconds{kLongOpenWindUp});
    } else {
        _createdBoxScene->PlayQuickOpenAnimation();
    }
    DIContainer::AsSingle<IAudioManager>()->PlaySound("TriggerBox");
}

void BoxOpenPanel::ShowRewardsCard() {
    RemoveCard();
    // Takes the record and moves the counter on in one step: the first call shows record 0 and
    // leaves 1. A call beyond the last record makes at() throw.
    const PureRewardInfo& record = _notChangableRewards.at(_rewardsCounter++);
    const Ref<RewardFullIcon> icon = _rewardFullIconPrefab.Instantiate(_fullRewardIconsLayout);
    icon->Init(record.Name, record.Icon, record.Count);

    Node& card = icon->GetNode();
    card.SetLocalPosition(Vec3(0.f));
    card.SetLocalScale(0.f);
    Tweens::Scale(card, 1.f, kCardGrowSeconds).SetEase(_rewardFullScaleCurve);
    // On a screen 1920 high the card rises by 192. The rise takes half as long as the growth, so
    // the card is still growing when it comes to rest.
    Tweens::LocalMoveY(card, kCardRise * Canvas::ScreenSize().y, kCardRiseSeconds).SetEase(_rewardFullMovementCurve);
    _createdFullRewardIcon = card;
}

void BoxOpenPanel::RemoveCard() {
    // The field is emptied before the node is destroyed, so the many callers can repeat this
    // without destroying a card twice.
    if (const Ref<Node> card = std::exchange(_createdFullRewardIcon, nullptr)) {
        card->Destroy();
    }
}

void BoxOpenPanel::Skip() {
    _skipRewardsButton->GetNode().SetActive(false);
    _tapHint->SetActive(false);
    RemoveCard();
    // Must precede StartRoutine, or the new routine would be stopped along with the old ones.
    StopAllRoutines();
    StartRoutine(ListRewards());
}

Routine BoxOpenPanel::ListRewards() {
    // After a skip the box is still whole at this point, so the scene is destroyed here for both
    // ways in.
    _scenesCreator.DestroyScene();
    _lootboxRenderer->SetActive(false);
    ShowRewardsList(/*isShowFlyingIcons=*/true);
    AWAIT(Seconds{kListDelay});
    // Leaving the tutorial's box before the finger points at the button would skip the rest of the tutorial.
    if (!IsTutorialBox()) {
        OfferClose();
    }
    AWAIT(FadeListIn());
}

void BoxOpenPanel::SetClosePanelAsDefault() {
    BoxRewardsPanel::SetClosePanelAsDefault();
    if (IsTutorialBox()) {
        FingerTutorial::ActivateTutorial(_closeTutorialImage, _closeFingerTutorialPoint,
                                         {this, &BoxOpenPanel::FinishTutorial});
    }
}

void BoxOpenPanel::FinishTutorial() {
    ClosePanel();
    GameStates::Get().IsSameAsBoxesTutorialSession = false;
    FingerTutorial::TrackSkinUpgradeTutorial(kCloseBoxTutorialStep);
    const Ref<MenuCanvas> menu = DIContainer::AsSingle<MenuCanvas>();
    // The delay is bound to the menu and captures only the menu, so it does not depend on this
    // panel, which has just been closed.
    Tweens::Delay(menu, kNextTutorialDelay, [menu] { menu->TryToActivateUpgradeTutorial(); }).InRealTime();
}

void BoxOpenPanel::ClosePanel() {
    DIContainer::AsSingle<MetaCanvas>()->SetActiveOpenBoxesPanel(false);
}

} // namespace quietus
