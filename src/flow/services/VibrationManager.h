#pragma once

#include "core/container/IDependency.h"
#include "platform/device/Device.h"
#include "platform/object/Ref.h"

namespace quietus {

class ISenser;

// The game's haptics. One is dropped when vibration is switched off, or when it follows the last too closely.
class VibrationManager final : public Object, public IDependency {
public:
    void Inject() override;
    void Init(Ref<ISenser> senser) { _senser = std::move(senser); }
    void Update();

    // A true answer starts the gap before the next haptic.
    bool IsCanVibrate();

    // Amplitude, frequency and seconds.
    void ButtonsDefault() { Play({0.3f, 1.f, 0.09f}); }
    void AttackOnPlayerSoft() { Play({0.1f, 1.f, 0.05f}); }
    void WorldButtonsPress() { Play({0.1f, 1.f, 0.05f}); }
    void BalloonsLiquidation() { Play({0.1f, 1.f, 0.05f}); }
    void PlayerSlash() { Play({0.24f, 1.f, 0.021f}); }
    void LevelEnd() { Play({0.75f, 1.f, 0.021f}); }
    void MoneyFillSoft() { Play({0.02f, 1.f, 0.04f}); }
    // Stronger, sharper and longer as the power goes from 0 to 1.
    void IncreasingSoft(float powerPercentage);

private:
    void Play(Haptic haptic);

    Ref<ISenser> _senser;
    float _minDelayBetweenVibro = 0.1f; // game seconds
    float _currentTimerDelay = 0.f;
};

} // namespace quietus
