/*
 * Drives the in-level HUD. Show resets it for the level and, if the game is teaching to throw,
 * starts a chain in which each finished finger step calls the next: StartThrowTutorial,
 * TeachAiming, HandOverAiming. The vignette setter stores only a wanted state that OnFrame fades
 * towards, while the throw-cancel area and the hint text are moved by tweens. Each of those two
 * keeps its tween in a field so that a new request can stop the old one.
 */
#include "ui/screens/gameplay/PanelPlay.h"

#include "core/container/DIContainer.h"
#include "flow/gameplay/WinLoseController.h"
#include "flow/progress/GameStates.h"
#include "flow/progress/ILevelsData.h"
#include "flow/scenes/ICurtain.h"
#include "level/lights/LightOffOverlay.h"
#include "level/liquidation/UIEventsCatcher.h"
#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "platform/time/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"
#include "player/throwables/ThrowablesInterlayer.h"
#include "ui/screens/hud/TasksPanel.h"
#include "ui/screens/hud/ThrowablesUIPanel.h"
#include "ui/screens/tutorial/FingerTutorial.h"
#include "ui/screens/widgets/ButtonWrapper.h"

#include <fmt/core.h>

namespace quietus {
namespace {

constexpr float kDragRelayDelay = 0.1f; // seconds
constexpr float kHudPopSeconds = 0.4f;
constexpr float kIdleCancelAreaScale = 0.8f;
constexpr float kThrowTutorialDelay = 0.2f; // seconds

} // namespace

void PanelPlay::Describe(FieldVisitor& fields) {
    Panel::Describe(fields);
    DESCRIBE(fields, _dragEnemyButton, _restartLevelButton, _textLevel, _vignette, _lightOffOverlay, _throwablesPanel,
             _tasksPanel, _throwCancelArea, _throwableTutorialPoint, _throwableImageTutorial,
             _dragThrowableTutorialPoint, _dragThrowableTutorialImage, _removeFingerTutorialText, _vignetteChangeSpeed,
             _vignetteFullAlpha);
}

void PanelPlay::OnStart() {
    // The catcher is looked up at the press rather than here, since it may not exist yet when the
    // panel starts.
    _dragEnemyButton->AddListener({this, [] { DIContainer::AsSingle<UIEventsCatcher>()->DragEnemyPress(); }});
    _restartLevelButton->OnClick.Connect(this, &PanelPlay::RestartButtonPressed);
    StartRoutine(ListenToDragRelay());
}

// The relay comes with the level, whose set-up may be waiting for the ads.
Routine PanelPlay::ListenToDragRelay() {
    AWAIT(Seconds{kDragRelayDelay});
    // Until the relay is registered the lookup gives an empty reference, and connecting through it
    // would fail, so the routine keeps waiting for as long as that takes.
    AWAIT(Until{[] { return static_cast<bool>(DIContainer::AsSingle<UIEventsCatcher>()); }});
    DIContainer::AsSingle<UIEventsCatcher>()->OnDragButtonChangeVisible.Connect(this,
                                                                                &PanelPlay::ChangeDragButtonVisible);
}

void PanelPlay::Show(bool horizontalSwitch, int direction) {
    Panel::Show(horizontalSwitch, direction);
    InitializedTextLevel();
    _tasksPanel->Init();
    // Also clears the flag behind IsInThrowCancel, so a new showing doesn't begin with a throw
    // marked as cancelled.
    SetActiveThrowCancel(false);

    const bool hasThrowables = DIContainer::AsSingle<ThrowablesInterlayer>()->IsHaveThrowables();
    _throwablesPanel->GetNode().SetActive(hasThrowables);
    if (hasThrowables) {
        _throwablesPanel->UpdateData();
        _throwablesPanel->PlayOpenAnimation();
    }

    // Set either way, so the picture is also switched off for a player who is past the lesson.
    _throwableImageTutorial->GetNode().SetActive(GameStates::IsTeachingToThrow());
    if (GameStates::IsTeachingToThrow()) {
        StartThrowTutorial();
    }
}

void PanelPlay::StartThrowTutorial() {
    _throwablesPanel->PlayOpenAnimation();
    FingerTutorial::TrackThrowTutorial(1);
    FingerTutorial::ActivateTutorial(_throwableImageTutorial, _throwableTutorialPoint, {this, &PanelPlay::TeachAiming},
                                     kThrowTutorialDelay);
}

void PanelPlay::TeachAiming() {
    // Presses the throwable's button on the player's behalf, so the second step can go straight on
    // to dragging.
    _throwablesPanel->SimulateTutorialButtonPress();
    _dragThrowableTutorialImage->GetNode().SetActive(true);
    FingerTutorial::ActivatePointerDownTutorial(_dragThrowableTutorialImage, _dragThrowableTutorialPoint,
                                                {this, &PanelPlay::HandOverAiming});
}

void PanelPlay::HandOverAiming() {
    // Both pictures go before the interlayer enters its tutorial drag state, which takes over from
    // the finger steps.
    _throwableImageTutorial->GetNode().SetActive(false);
    _dragThrowableTutorialImage->GetNode().SetActive(false);
    FingerTutorial::TrackThrowTutorial(2);
    DIContainer::AsSingle<ThrowablesInterlayer>()->EnterToTutorialDragState();
}

void PanelPlay::SetActiveThrowableTutorialText(bool active) {
    Node& hint = *_removeFingerTutorialText;
    // Stops a hide that is still running; its completion would otherwise switch off a hint that
    // has just been shown again.
    _hintTween.Kill();
    if (active) {
        hint.SetActive(true);
        hint.SetLocalScale(0.f);
        _hintTween = Tweens::Scale(hint, 1.f, kHudPopSeconds).SetEase(Ease::OutBack);
    } else {
        // The node stays active while it shrinks and is switched off at the end, or the shrinking
        // would not be seen.
        _hintTween =
            Tweens::Scale(hint, 0.f, kHudPopSeconds).SetEase(Ease::InBack).OnComplete({hint, [&hint] {
                                                                                           hint.SetActive(false);
                                                                                       }});
    }
}

void PanelPlay::SetActiveVignette(bool active, bool instantly) {
    _isActiveVignette = active;
    // Otherwise only the flag changes, and OnFrame fades the alpha over the next frames.
    if (instantly) {
        _vignette->SetAlpha(VignetteTarget());
    }
}

void PanelPlay::OnFrame() {
    if (IsCanvasEnabled() && !Approximately(_vignette->Alpha(), VignetteTarget())) {
        // Each frame covers a share of the gap that is left, so the fade slows as it nears its
        // target. At speed 3 and 60 frames a second the share is 3 / 60 = 0.05: from 0 towards 0.7
        // the first step gives 0.035. The check above ends the writes once the two are close
        // enough.
        _vignette->SetAlpha(Lerp(_vignette->Alpha(), VignetteTarget(), _vignetteChangeSpeed * Time::DeltaTime()));
    }
}

void PanelPlay::SetActiveThrowCancel(bool active) {
    // During the throwing lesson the area stays hidden even when asked for, though the rest of the
    // method still runs and hides the drag button.
    _throwCancelArea->SetActive(active && !GameStates::IsTeachingToThrow());
    if (!active) {
        _isInThrowCancel = false;
        return;
    }
    // Passing false later doesn't bring this button back; that takes another call, such as the
    // relay's ChangeDragButtonVisible.
    SetActiveDragEnemyButton(false);
    _cancelAreaTween.Kill();
    _throwCancelArea->SetLocalScale(0.f);
    _cancelAreaTween = Tweens::Scale(*_throwCancelArea, kIdleCancelAreaScale, kHudPopSeconds).SetEase(Ease::OutBack);
}

void PanelPlay::SetEnterToCancelThrow(bool entered) {
    _isInThrowCancel = entered;
    // The pop-in from SetActiveThrowCancel may still be running, and two tweens would pull the
    // same scale to different sizes.
    _cancelAreaTween.Kill();
    // Full size marks the finger as inside; on leaving, the area settles back to its idle 0.8.
    _cancelAreaTween = Tweens::Scale(*_throwCancelArea, entered ? 1.f : kIdleCancelAreaScale, kHudPopSeconds);
}

void PanelPlay::SetActiveDragEnemyButton(bool active) {
    _dragEnemyButton->GetNode().SetActive(active);
}

void PanelPlay::RestartButtonPressed() {
    Time::SetScale(1.f); // the curtain closes in game time
    DIContainer::AsSingle<ICurtain>()->TriggerCurtain(
        {.IsActive = true,
         .Instantly = false,
         .IsImageCurtain = true,
         .Callback = {this, [] { DIContainer::AsSingle<WinLoseController>()->RestartPlayerLevelCycle(); }},
         .DirectSetRaycastBlock = false});
}

void PanelPlay::InitializedTextLevel() {
    // Pads to two digits: 7 gives "LEVEL 07", 12 gives "LEVEL 12" and 123 stays "LEVEL 123".
    _textLevel->SetText(fmt::format("LEVEL {:02}", DIContainer::AsSingle<ILevelsData>()->GlobalLevelID()));
}

} // namespace quietus
