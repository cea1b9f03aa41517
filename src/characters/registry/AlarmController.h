#pragma once

#include "core/container/IDependency.h"
#include "platform/math/Color.h"
#include "platform/object/Ref.h"

#include <vector>

namespace quietus {

class AbstractCharacter;
class Configs;
class Light;

// A level's alarm. It works while any living enemy is alarmed or a camera has just seen something, and goes on showing
// for a rest period afterwards. While it shows, it can flash the level's light.
class AlarmController final : public Object, public IDependency {
public:
    void Inject() override;
    void Init(const Configs& configs, Ref<Light> light);
    void AddEnemy(AbstractCharacter& enemy);
    void Update();

    // Starts the alarm, or restarts its flashing and its rest period.
    void TurnOnAlarm();
    void TriggerAlarm() { TurnOnAlarm(); }
    void TurnOffAlarm() { _isAlarmCurrentlyWorking = false; }

    // It has gone off at least once in this level.
    bool IsAlarmTriggered() const { return _isAlarmTriggered; }
    bool IsAlarmCurrentlyWorking() const { return _isAlarmCurrentlyWorking; }
    bool IsAlarmCurrentlyVisuallyWorking() const { return _isAlarmCurrentlyVisuallyWorking; }

    // Gives the light the colour that it has without an alarm, with the flash mixed in. Whoever else drives the light's
    // colour does it through here, so that neither hides the other.
    void SetDefaultLightColor(const Color& color);

private:
    void ProcessAlarm();
    void SetFlash(float flash);

    std::vector<Ref<AbstractCharacter>> _enemiesToWatch;
    Ref<const Configs> _configs;
    Ref<Light> _light;
    Color _defaultLightColor;
    float _flash = 0.f;      // 0 is the light's own colour, 1 the alarm's
    float _alarmTimer = 0.f; // the flashing's phase, in radians
    float _restTimer = -1.f; // seconds left; negative once the rest is over
    bool _isAlarmTriggered = false;
    bool _isAlarmCurrentlyWorking = false;
    bool _isAlarmCurrentlyVisuallyWorking = false;
};

} // namespace quietus
