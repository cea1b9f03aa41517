/*
 * Runs a slow-motion sequence as two routines on a borrowed component: one waits and ramps the
 * speed down, the other ramps it back up. A single flag spans both, from StartSlowmo until the
 * speed is restored, and makes ResumeGame ignore kills outside a sequence.
 */
#include "player/camera/SlowmoKillingSequencer.h"

#include "characters/registry/EnemiesController.h"
#include "core/container/DIContainer.h"
#include "flow/config/Configs.h"
#include "flow/services/TimescaleManager.h"
#include "platform/time/Time.h"
#include "player/camera/CameraController.h"

namespace quietus {

void SlowmoKillingSequencer::Init(CameraController& camera, EnemiesController& enemiesController, Component& runner,
                                  const Configs& configs) {
    _camera = camera;
    _runner = runner;
    _configs = configs;
    enemiesController.OnEnemyKilled.Connect(this, &SlowmoKillingSequencer::ResumeGame);
}

void SlowmoKillingSequencer::StartSlowmo(float delay) {
    if (!std::exchange(_isRunningSequence, true)) {
        _camera->ZoomIn(_configs->LastEnemySlowmoKillingSettings.SlowmoZoomingMultiplier, 1.f);
        _slowdownRoutine = _runner->StartRoutine(SlowDown(delay));
    }
}

void SlowmoKillingSequencer::ResumeGame() {
    if (_isRunningSequence) {
        // Stopped first, or both ramps would write the game speed in the same frames.
        _slowdownRoutine.Stop();
        _camera->ZoomIn(1.f, 1.f);
        _runner->StartRoutine(SpeedUp());
    }
}

Routine SlowmoKillingSequencer::SlowDown(float delay) {
    AWAIT(Seconds{delay});
    AWAIT(RampGameSpeed(1.f, _configs->LastEnemySlowmoKillingSettings.TargetTimescale));
}

Routine SlowmoKillingSequencer::SpeedUp() {
    AWAIT(RampGameSpeed(_configs->LastEnemySlowmoKillingSettings.TargetTimescale, 1.f));
    DIContainer::AsSingle<TimescaleManager>()->ReturnGameSpeed();
    // Cleared last, so a new sequence cannot start during the speeding up.
    _isRunningSequence = false;
}

// In real time, but holding while the game is paused, which writing a speed would undo.
Routine SlowmoKillingSequencer::RampGameSpeed(float from, float to) const {
    for (float t = 0.f;;) {
        AWAIT(Until{[] { return Time::Scale() > 0.f; }});
        if (t > 1.f) {
            co_return;
        }
        // Unscaled time keeps the ramp from slowing itself down. At a SlowdownSpeed of 2 it lasts
        // about half a second. The test above comes before this step, so the final speed is held
        // for a frame before the routine ends.
        t += Time::UnscaledDeltaTime() * _configs->LastEnemySlowmoKillingSettings.SlowdownSpeed;
        DIContainer::AsSingle<TimescaleManager>()->DirectlySetGameSpeed(Lerp(from, to, t));
        AWAIT(NextFrame{});
    }
}

} // namespace quietus
