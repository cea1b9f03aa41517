/*
 * Plays a shake as a routine that rewrites the container's local angles each frame, from two
 * randomly picked curves scaled by a shared envelope.
 */
#include "player/camera/CameraShaker.h"

#include "flow/config/CameraShakingPresetsContainer.h"
#include "platform/content/Describe.h"
#include "platform/math/Random.h"
#include "platform/time/Time.h"

namespace quietus {

void CameraShaker::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _curves, _stillnessCurve, _cameraShakeContainer, _shakingPresetsContainer);
}

void CameraShaker::Shake(CameraShakingType type) {
    const CameraShakingPreset preset = _shakingPresetsContainer->GetPresetByName(type);
    // The duration is a divisor in the routine, and picking needs at least one curve.
    if (preset.Duration > 0.f && !_curves.empty()) {
        StartRoutine(ShakeRoutine(preset.Power, preset.Duration));
    }
}

Routine CameraShaker::ShakeRoutine(float power, float duration) {
    const Curve& pitch = Random::Pick(_curves);
    const Curve& yaw = Random::Pick(_curves);
    for (float t = 0.f; t <= 1.f;) {
        // Time advances before the curves are read, so the last pass samples at 1 or beyond, where
        // the envelope levels the view.
        t += Time::DeltaTime() / duration;
        const float degrees = _stillnessCurve.Evaluate(t) * power;
        _cameraShakeContainer->SetLocalEulerAngles({pitch.Evaluate(t) * degrees, yaw.Evaluate(t) * degrees, 0.f});
        AWAIT(NextFrame{});
    }
}

} // namespace quietus
