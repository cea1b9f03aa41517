/*
 * Sets the global time scale and keeps one remembered speed, which the toggle changes and a direct
 * set leaves alone.
 */
#include "flow/services/TimescaleManager.h"

#include "core/container/DIContainer.h"
#include "platform/time/Time.h"

namespace quietus {

void TimescaleManager::Inject() {
    DIContainer::RegisterAsSingle<TimescaleManager>(this);
}

void TimescaleManager::SwitchCheatGameSpeed() {
    // Tests the live scale, not the remembered one: 3 goes to 1, while 1 or a slow 0.3 goes to 3.
    _lastSetGameSpeed = Time::Scale() == _speedupGameTimescale ? 1.f : _speedupGameTimescale;
    ReturnGameSpeed();
}

void TimescaleManager::DirectlySetGameSpeed(float value) const {
    Time::SetScale(value);
}

void TimescaleManager::ReturnGameSpeed() const {
    Time::SetScale(_lastSetGameSpeed);
}

} // namespace quietus
