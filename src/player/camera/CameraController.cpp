/*
 * Places the rig once a frame, in the late step, from a target, an offset fixed at Init and a zoom
 * factor that eases towards its goal. A point of interest takes precedence over the ordinary
 * target. Following either snaps to the target or, after a smooth return is asked for, glides with
 * a growing rate until the snap takes over. Init has to come first, as it computes the offsets.
 */
#include "player/camera/CameraController.h"

#include "core/container/DIContainer.h"
#include "flow/config/Configs.h"
#include "flow/progress/ILevelsData.h"
#include "platform/content/Describe.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "player/camera/CameraShaker.h"

namespace quietus {
namespace {

// Per second.
constexpr float kInterestGlideRate = 4.f;
constexpr float kReturnStartRate = 2.f;
constexpr float kReturnRateGain = 20.f; // added over the one second that a return takes
constexpr float kZoomRate = 8.f;

} // namespace

void CameraController::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _camera, _audioListener);
    fields.Needs<CameraShaker>();
}

void CameraController::Init(const Configs& configs, const Color& fogColor) {
    DIContainer::Register<CameraController>(this);
    // A colour with zero alpha leaves the camera's own background in place.
    if (fogColor.a != 0.f) {
        _camera->SetClearColor(fogColor);
    }
    const CameraSettings& settings = configs.CameraSettings;
    const float progress =
        InverseLerp(static_cast<float>(settings.StartZoomLevel), static_cast<float>(settings.EndZoomLevel),
                    static_cast<float>(DIContainer::AsSingle<ILevelsData>()->GlobalLevelID()));
    // The curve turns campaign progress into a blend between the near and far offsets. With zoom
    // levels from 10 to 30, level 20 gives a progress of 0.5, and the curve's value there sets the
    // distance.
    const float distance = settings.DefaultZoomingCurvature.Evaluate(progress);
    _defaultOffset = Lerp(settings.CameraOffset, settings.MaxOffset, distance);
    _lookupOffset = Lerp(settings.CameraLookupOffset, settings.MaxCameraLookupOffset, distance);
}

void CameraController::SetLookupTarget(const Ref<Node>& target, bool isSmoothlyReturn) {
    _currentTarget = target;
    _isSmoothlyReturn = isSmoothlyReturn;
    // Without this, a second return would start with the gain left by the first and end after a
    // single frame.
    _smoothReturnSpeedIncrease = 0.f;
    if (target && !isSmoothlyReturn) {
        Follow(target->Position()); // so that billboards set up in this frame already face the right way
    }
}

void CameraController::ZoomIn(float zoom, float zoomSpeed) {
    _zoomTarget = zoom;
    _currentZoomSpeed = zoomSpeed;
}

void CameraController::Shake(CameraShakingType type) {
    GetComponent<CameraShaker>()->Shake(type);
}

Vec3 CameraController::GetCameraForward() const {
    return _camera->Forward();
}

Camera& CameraController::GetCamera() const {
    return *_camera;
}

void CameraController::OnLateFrame() {
    if (_smoothTarget) {
        // Only the position glides: the rig keeps its rotation, and the listener stays where it
        // was.
        GlideTo(_smoothTarget->Position(), kInterestGlideRate);
    } else if (_currentTarget) {
        Follow(_currentTarget->Position());
    }
    _currentZooming = Lerp(_currentZooming, _zoomTarget, kZoomRate * _currentZoomSpeed * Time::DeltaTime());
}

void CameraController::Follow(const Vec3& target) {
    if (_isSmoothlyReturn) {
        // The rate climbs from 2 to 22 within a second, being 12 halfway, so the rig closes in on
        // a moving target before the snap.
        GlideTo(target, kReturnStartRate + _smoothReturnSpeedIncrease);
        _smoothReturnSpeedIncrease += kReturnRateGain * Time::DeltaTime();
        _isSmoothlyReturn = _smoothReturnSpeedIncrease < kReturnRateGain;
    } else {
        // The offset points from rig to target, hence the subtraction; a zoom of 0.5 halves the
        // distance.
        GetNode().SetPosition(target - _defaultOffset * _currentZooming);
        GetNode().LookAt(target + _lookupOffset);
    }
    _audioListener->SetPosition(target);
}

void CameraController::GlideTo(const Vec3& point, float rate) {
    GetNode().SetPosition(Lerp(Position(), point - _defaultOffset * _currentZooming, rate * Time::DeltaTime()));
}

} // namespace quietus
