/*
 * Passes haptics through one gate, which checks the player's setting and a minimum gap counted up
 * by the update. A request that fails is dropped, not queued.
 */
#include "flow/services/VibrationManager.h"

#include "core/container/DIContainer.h"
#include "core/settings/Senser.h"
#include "platform/math/Math.h"

namespace quietus {

void VibrationManager::Inject() {
    DIContainer::Register<VibrationManager>(this);
}

void VibrationManager::Update() {
    // The count starts at zero, so the first haptic also has to wait out the gap. It stops growing
    // once the gap has passed.
    if (_currentTimerDelay < _minDelayBetweenVibro) {
        _currentTimerDelay += Time::DeltaTime();
    }
}

bool VibrationManager::IsCanVibrate() {
    if (!_senser || !_senser->IsEnable() || _currentTimerDelay < _minDelayBetweenVibro) {
        return false;
    }
    _currentTimerDelay = 0.f;
    return true;
}

void VibrationManager::IncreasingSoft(float powerPercentage) {
    constexpr Haptic kFullPower{0.05f, 0.25f, 0.03f};
    const float power = Clamp01(powerPercentage);
    // Half power gives amplitude 0.025, frequency 0.125 and 0.015 seconds. Zero power still goes
    // through the gate and restarts the gap.
    Play({kFullPower.amplitude * power, kFullPower.frequency * power, kFullPower.seconds * power});
}

void VibrationManager::Play(Haptic haptic) {
    if (IsCanVibrate()) {
        Device::Vibrate(haptic);
    }
}

} // namespace quietus
