/*
 * Moves a spot of light along a path, keeps the camera's head and beam on it, and turns what the
 * spot's field of view catches into an alarm. Init has to come first, since the frame step does
 * nothing until the alarm controller is set. Each frame moves the spot before it turns the head
 * and redraws the beam, so that both follow its new place. Catches arrive separately, through the
 * signal of the field of view.
 */
#include "characters/registry/EnemyCamera.h"

#include "characters/base/AbstractCharacter.h"
#include "characters/registry/EnemiesController.h"
#include "characters/vision/FieldOfView.h"
#include "flow/config/Configs.h"
#include "level/props/CustomPath.h"
#include "platform/content/Describe.h"
#include "platform/device/Surface.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/LineRenderer.h"
#include "platform/time/Time.h"
#include "player/camera/CameraController.h"

namespace quietus {

namespace {

constexpr float kSpotViewAngle = 360.f; // degrees
constexpr float kSweepPointReach = 0.3f;
constexpr float kBeamBlindSpeed = 8.f; // per second
constexpr float kBeamStartWidth = 0.18f;
constexpr int kBeamWidthFrames = 3; // the width is worked out once in this many

} // namespace

void EnemyCamera::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _path, _fov, _cameraHead, _lightScatteringRenderer, _lightStartPoint, _viewportValue,
             _lightWidthKoef, _viewVerticalOffset, _fovRadius, _lookSpeed);
    fields.MayBeEmpty(_path);
}

void EnemyCamera::Init(const Configs& configs, EnemiesController& enemiesController, CameraController& camera) {
    _camera = camera;
    _configs = configs;
    _enemiesController = enemiesController;
    _alarmController = enemiesController.Alarm();

    // The spot has no owner and no enemy data, so it neither follows a character nor gets a
    // slow-motion zone.
    _fov->Init(nullptr, configs, nullptr);
    _fov->SetValues(kSpotViewAngle, _fovRadius);
    _fov->OnSomeCharacterCatched.Connect(this, &EnemyCamera::CheckEnteredCharacter);
    SetBeamEndWidth(_fovRadius * _lightWidthKoef);
    if (HasPath()) {
        _fov->GetNode().SetPosition(_path->GetPointPos(0));
    }
    enemiesController.AddCamera(*this);
}

void EnemyCamera::SetBlind(bool value) {
    _isBlind = value;
    _fov->SetBlind(value);
}

// A path without points counts as no path, which keeps GetPointPos from being asked for a point
// that does not exist.
bool EnemyCamera::HasPath() const {
    return _path && _path->GetPointsAmount() > 0;
}

void EnemyCamera::OnFrame() {
    if (!_alarmController) {
        return;
    }
    // Closes a share of the remaining gap: at 0.05 seconds a frame the share is 0.4, so a newly
    // blinded camera goes from 1 to 0.6, then to 0.36.
    _currentBlindValue = Lerp(_currentBlindValue, _isBlind ? 0.f : 1.f, kBeamBlindSpeed * Time::DeltaTime());
    if (HasPath()) {
        Sweep();
    }
    _cameraHead->LookAt(_fov->Position());
    _fov->SetAggro(_alarmController->IsAlarmCurrentlyVisuallyWorking() && !_isBlind);
    UpdateBeam();
}

void EnemyCamera::Sweep() {
    // Looked up anew at each call, so that once the index has advanced the target is already the
    // next point.
    const auto heading = [this] { return _path->GetPointPos(_currentLookTargetPoint.Value()); };
    Node& spot = _fov->GetNode();
    if (HorizontalDistance(spot.Position(), heading()) < kSweepPointReach) {
        _currentLookTargetPoint.Advance(_path->GetPointsAmount());
    }
    const Vec3 target = heading() + kUp * _viewVerticalOffset;
    spot.SetPosition(MoveTowards(spot.Position(), target, _lookSpeed * Time::DeltaTime()));
}

void EnemyCamera::UpdateBeam() {
    _lightScatteringRenderer->SetPoints({_lightStartPoint->Position(), _fov->Position()});
    SetLightColor(_fov->GetFovColor());
    if (Time::FrameCount() % kBeamWidthFrames == 0) {
        const float heightOnScreen =
            _camera->GetCamera().WorldToScreenPoint(_fov->Position()).y / static_cast<float>(Surface::Size().y);
        // A radius of 1 and a factor of 2, less 0.5 from the curve, give 1.5; at a blind value of
        // 0.6 the end is then 0.9 wide.
        const float width = _fovRadius * _lightWidthKoef - _viewportValue.Evaluate(heightOnScreen);
        SetBeamEndWidth(_currentBlindValue * width);
    }
}

// The start width is scaled by the blind value here, but the end width is taken as given, so
// UpdateBeam scales it beforehand.
void EnemyCamera::SetBeamEndWidth(float width) {
    _lightScatteringRenderer->SetWidthCurve(Curve::Linear(0.f, kBeamStartWidth * _currentBlindValue, 1.f, width));
}

// The beam fades out toward the spot.
void EnemyCamera::SetLightColor(const Color& color) {
    _lightScatteringRenderer->SetColors(color.WithAlpha(1.f), color.WithAlpha(0.f));
}

// Unlike a guard, a camera is not fooled by a hidden body.
void EnemyCamera::CheckEnteredCharacter(AbstractCharacter& character) {
    // Living enemies match neither branch. A character that stays in view is caught again at each
    // scan, so the calls below are repeated too.
    const float radius = _configs->AlarmSettings.CameraAggroRadius;
    if (character.IsPlayer()) {
        if (character.IsExposed() && !_isBlind) {
            _alarmController->TurnOnAlarm();
            _enemiesController->RequestAlarmAroundPosToAttackToPlayer(character.Position(), radius);
        }
    } else if (character.IsKilled()) {
        _alarmController->TurnOnAlarm();
        _enemiesController->RequestAlarmAroundPosToCheckDeadAlly(character, radius);
    }
}

} // namespace quietus
