#pragma once

#include "platform/content/Asset.h"
#include "platform/content/Template.h"
#include "player/throwables/ThrowableTypes.h"

namespace quietus {

class Sprite;

// One kind of throwable: its look in the hand and on the bar. The classes below add what its landing needs.
class AbstractThrowableData : public Asset {
public:
    ThrowableTypes Type = ThrowableTypes::Bomb;
    float MaxThrowDistance = 20.f;
    Ref<Sprite> Icon;
    Ref<Sprite> UIBackground;
    Ref<Sprite> UIHighlightedBackground;
    Template<> WorldModel;
    float Radius = 1.f; // scale of the ring shown while aiming

    void Describe(FieldVisitor& fields) override;

protected:
    AbstractThrowableData() = default;
};

class BombThrowable final : public AbstractThrowableData {
public:
    float ExplosionRaduis = 2.f;
    float ExplosionDamage = 30.f;

    void Describe(FieldVisitor& fields) override;
};

// Toxic gas.
class ContiniousDamageThrowable final : public AbstractThrowableData {
public:
    float Damage = 30.f;

    void Describe(FieldVisitor& fields) override;
};

// Smoke.
class HideThrowable final : public AbstractThrowableData {};

// The bottle.
class NoiseThrowable final : public AbstractThrowableData {};

} // namespace quietus
