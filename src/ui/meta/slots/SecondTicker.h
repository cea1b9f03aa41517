#pragma once

#include "platform/time/Time.h"

#include <cmath>

// Paces the countdowns. All of them start on the game clock's whole seconds, so that they change together.
namespace quietus {

class SecondTicker {
public:
    void Restart() { _seconds = static_cast<float>(std::fmod(Time::Now(), 1.0)); }

    // Call it every frame; it is true once a second.
    bool Tick() {
        _seconds += Time::DeltaTime();
        if (_seconds < 1.f) {
            return false;
        }
        _seconds = 0.f;
        return true;
    }

private:
    float _seconds = 0.f;
};

} // namespace quietus
