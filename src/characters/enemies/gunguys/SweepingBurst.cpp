#include "characters/enemies/gunguys/SweepingBurst.h"

#include "characters/enemies/gunguys/Gunguy.h"
#include "flow/config/EnemyData.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace quietus {

namespace {

constexpr float kBurstLean = 12.f;        // degrees, forward and sideways
constexpr float kShotSpacingShare = 0.8f; // of an even spread of the data's shots over the burst
constexpr float kNextBurstHoldOff = 0.2f; // seconds added before the first shot of every burst but the first
constexpr double kTimeTolerance = 1e-6;   // seconds; far more than frame times lose in adding up, far less than a frame

bool HasReached(double time, double dueTime) {
    return time >= dueTime - kTimeTolerance;
}

} // namespace

SweepingBurst::SweepingBurst(Gunguy& gunguy, float seconds, float startAngle)
    : _gunguy(gunguy),
      _timeToShooting(seconds),
      _startAngle(startAngle),
      _shootingDelay(kShotSpacingShare * seconds / static_cast<float>(gunguy.Data().BurstProjectilesAmount)),
      _nextShotAt(_shootingDelay) {}

void SweepingBurst::Rewind() {
    _nextShotAt -= _currentShootingTimer;
    _currentShootingTimer = 0.0;
}

bool SweepingBurst::Advance() {
    _currentShootingTimer += Time::DeltaTime();
    const bool isOver = HasReached(_currentShootingTimer, _timeToShooting);
    _gunguy.SetReloadBarValue(isOver ? 0.f
                                     : Clamp01(1.f - static_cast<float>(_currentShootingTimer) / _timeToShooting));
    if (isOver) {
        _currentShootingTimer = 0.0;
        _nextShotAt = kNextBurstHoldOff + _shootingDelay;
    }
    return isOver;
}

void SweepingBurst::AimAndFire(float weight) {
    const EnemyData& data = _gunguy.Data();
    const float progress = static_cast<float>(_currentShootingTimer) / _timeToShooting;
    const float twist = _startAngle - data.RotationCurve.Evaluate(progress) * data.BurstAngle;
    const Quat aim = Euler(kBurstLean, data.ReverseShooting ? -twist : twist, kBurstLean);
    Node& spine = _gunguy.Spine();
    spine.SetLocalRotation(Slerp(spine.LocalRotation(), aim, weight));

    if (HasReached(_currentShootingTimer, _nextShotAt)) {
        // Counted from when it was due if it came a hair early, so that the allowance cannot add up over a burst.
        _nextShotAt = std::max(_currentShootingTimer, _nextShotAt) + _shootingDelay;
        _gunguy.Shoot();
    }
}

void SweepingBurst::ReleaseSpine() const {
    _gunguy.Spine().SetLocalRotation(kNoRotation);
}

} // namespace quietus
