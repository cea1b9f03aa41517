#include "characters/enemies/gunguys/SweepingBurst.h"

#include "characters/enemies/gunguys/Gunguy.h"
#include "flow/config/EnemyData.h"
#include "platform/time/Time.h"

namespace quietus {

namespace {

constexpr float kBurstLean = 12.f;        // degrees, forward and sideways
constexpr float kShotSpacingShare = 0.8f; // of an even spread of the data's shots over the burst
constexpr float kNextBurstHoldOff = 0.2f; // seconds added before the first shot of every burst but the first

} // namespace

SweepingBurst::SweepingBurst(Gunguy& gunguy, float seconds, float startAngle)
    : _gunguy(gunguy), _timeToShooting(seconds), _startAngle(startAngle) {}

bool SweepingBurst::Advance() {
    _currentShootingTimer += Time::DeltaTime();
    _gunguy.SetReloadBarValue(Clamp01(1.f - _currentShootingTimer / _timeToShooting));
    if (_currentShootingTimer < _timeToShooting) {
        return false;
    }
    Rewind();
    _shootingTimer = -kNextBurstHoldOff;
    return true;
}

void SweepingBurst::AimAndFire(float weight) {
    const EnemyData& data = _gunguy.Data();
    const float twist =
        _startAngle - data.RotationCurve.Evaluate(_currentShootingTimer / _timeToShooting) * data.BurstAngle;
    const Quat aim = Euler(kBurstLean, data.ReverseShooting ? -twist : twist, kBurstLean);
    Node& spine = _gunguy.Spine();
    spine.SetLocalRotation(Slerp(spine.LocalRotation(), aim, weight));

    _shootingTimer += Time::DeltaTime();
    if (_shootingTimer >= kShotSpacingShare * _timeToShooting / static_cast<float>(data.BurstProjectilesAmount)) {
        _shootingTimer = 0.f;
        _gunguy.Shoot();
    }
}

void SweepingBurst::ReleaseSpine() const {
    _gunguy.Spine().SetLocalRotation(kNoRotation);
}

} // namespace quietus
