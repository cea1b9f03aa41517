#pragma once

#include "core/container/IDependency.h"
#include "platform/object/Object.h"

namespace quietus {

// Owns the game's speed, and remembers the one to return to after slow motion.
class TimescaleManager final : public Object, public IDependency {
public:
    void Inject() override;

    // For developers: toggles the speed-up, and remembers the result.
    void SwitchCheatGameSpeed();
    // Not remembered.
    void DirectlySetGameSpeed(float value) const;
    void ReturnGameSpeed() const;

private:
    float _speedupGameTimescale = 3.f;
    float _lastSetGameSpeed = 1.f;
};

} // namespace quietus
