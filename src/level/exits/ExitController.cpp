/*
 * Decides when the player has reached an active exit and starts its closing cut-scene once.
 * Touching the trigger and filling a timer by staying near are the two ways in, and both go
 * through StartEndCutscene to ForceActivateExit, which hands over to the subclass's
 * EndLevelCutscene. Init must come before Activate, since the checks use the enemies controller as
 * soon as the exit is active.
 */
#include "level/exits/ExitController.h"

#include "characters/registry/EnemiesController.h"
#include "core/container/DIContainer.h"
#include "flow/config/PrefabsContainer.h"
#include "flow/gameplay/GameManager.h"
#include "flow/gameplay/WinLoseController.h"
#include "flow/services/VibrationManager.h"
#include "level/exits/DropableTimer.h"
#include "platform/content/Describe.h"
#include "platform/physics/Collider.h"
#include "player/PlayerContainer.h"
#include "player/camera/CameraController.h"
#include "ui/screens/canvases/CanvasesInterlayer.h"
#include "ui/screens/canvases/MetaCanvas.h"

namespace quietus {
namespace {

constexpr float kRunOutTurnSpeed = 10.f; // per second

} // namespace

void ExitController::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _exitPoint, _useProgressiveActivation, _activationDistance, _activationTime, _fillSliderPoint,
             _activeView);
    fields.MayBeEmpty(_fillSliderPoint);
    fields.MayBeEmpty(_activeView);
}

void ExitController::Init(EnemiesController& enemiesController, const Configs& /*configs*/,
                          Ref<CameraController> camera, const PrefabsContainer& prefabsContainer) {
    _enemiesController = enemiesController;
    _camera = std::move(camera);
    // Without a holder the timed exit still works, but with neither indicator nor haptics. If only
    // the prefab is absent, the haptics remain.
    if (_useProgressiveActivation && _fillSliderPoint && prefabsContainer.DropableTimer) {
        _timer = prefabsContainer.DropableTimer.Instantiate(_fillSliderPoint);
        _fillSliderPoint->SetActive(false);
    }
}

void ExitController::Activate() {
    _isActive = true;
    if (_activeView) {
        _activeView->SetActive(true);
    }
}

void ExitController::StartEndCutscene() {
    if (_isActive && !_isQuitting && _fillSliderPoint) {
        _fillSliderPoint->SetActive(false);
    }
    ForceActivateExit();
}

void ExitController::ForceActivateExit() {
    // The quitting flag is touched only when the exit is active, so a call that comes too early
    // does not use up the single start.
    if (_isActive && !std::exchange(_isQuitting, true)) {
        EndLevelCutscene();
    }
}

void ExitController::OnFrame() {
    if (!_useProgressiveActivation || !_isActive || _isQuitting) {
        return;
    }
    const Vec3 playerPosition = _enemiesController->GetPlayer()->Position();
    const bool isNear = CanBeReached() && HorizontalDistance(playerPosition, Position()) <= _activationDistance;
    // Death or a halt in play drains the timer just as walking away does, because CanBeReached is
    // part of isNear. With 2 seconds needed, 1.5 near and then 1 away leave 0.5.
    _currentFillTime = MoveTowards(_currentFillTime, isNear ? _activationTime : 0.f, Time::DeltaTime());
    ShowFill();
    // Without isNear here, an activation time of zero would pass as 0 >= 0 at any distance.
    if (isNear && _currentFillTime >= _activationTime) {
        StartEndCutscene();
    }
}

// Stay events, unlike a single entry, let a player start the exit who was inside before it became
// active, or whose first attempt a subclass turned down.
void ExitController::OnTriggerStay(Collider& other) {
    if (!_useProgressiveActivation && CanBeReached() &&
        &other.GetNode() == &_enemiesController->GetPlayer()->GetNode()) {
        StartEndCutscene();
    }
}

bool ExitController::CanBeReached() const {
    return _isActive && !_enemiesController->GetPlayer()->IsKilled() && GameManager::Status().IsPlaying();
}

void ExitController::ShowFill() const {
    if (!_fillSliderPoint) {
        return;
    }
    _fillSliderPoint->SetActive(_currentFillTime > 0.f);
    if (_currentFillTime <= 0.f) {
        return;
    }
    const float fill = _currentFillTime / _activationTime;
    if (Time::FrameCount() % 2 == 0) {
        DIContainer::AsSingle<VibrationManager>()->IncreasingSoft(fill);
    }
    if (_timer) {
        _timer->SetFill(fill);
    }
    _fillSliderPoint->SetForward(_camera ? _camera->GetCameraForward() : kForward);
}

void ExitController::HideInterface() {
    CanvasesInterlayer::Instance().HideAllPanels();
    DIContainer::AsSingle<MetaCanvas>()->SetActiveMetaPanel(false);
}

void ExitController::CallWin() {
    DIContainer::AsSingle<WinLoseController>()->CallWin();
}

PlayerContainer& ExitController::TakeOverPlayer() const {
    PlayerContainer& player = *_enemiesController->GetPlayer().As<PlayerContainer>();
    player.SetActionsBlock(true);
    player.SetRunningAnimation();
    return player;
}

void ExitController::TurnToward(Node& runner, const Vec3& direction) {
    // Covers a share of the remaining turn each frame: 20 percent at 0.02 seconds a frame.
    runner.SetForward(Lerp(runner.Forward(), direction, kRunOutTurnSpeed * Time::DeltaTime()));
}

} // namespace quietus
