/*
 * Maps a throwable type and a landing point to a world effect, using the configs and prefabs given
 * at construction.
 */
#pragma once

#include "platform/math/Math.h"
#include "platform/object/Ref.h"
#include "player/throwables/ThrowableTypes.h"

namespace quietus {

class Configs;
class PrefabsContainer;

// What each throwable does where it lands.
class ThrowablesUseController {
public:
    ThrowablesUseController(const Configs& configs, const PrefabsContainer& prefabs);

    // Acts at once and leaves the stock alone; None does nothing.
    void Use(ThrowableTypes type, const Vec3& position) const;

private:
    void UseBomb(const Vec3& position) const;
    void UseBottle(const Vec3& position) const;
    void UseSmoke(const Vec3& position) const;
    void UseToxicGas(const Vec3& position) const;
    void Shatter(const Vec3& position) const;

    // Read when an item lands, which can be long after construction.
    Ref<const Configs> _configs;
    Ref<const PrefabsContainer> _prefabs;
};

} // namespace quietus
