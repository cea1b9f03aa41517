#pragma once

#include "platform/object/Component.h"
#include "platform/object/Signal.h"
#include "platform/physics/ContactListener.h"

namespace quietus {

class AbstractCharacter;
class Configs;
class ParticleSystem;

// A trigger volume that reports each entry of a living character who can be hurt.
class SingularDamageTrigger final : public Component, public ContactListener {
public:
    Signal<AbstractCharacter&> OnCharacterEntered;

private:
    void OnTriggerEnter(Collider& other) override;
};

// Marks a volume as a trap's gas.
class GasTrapDamageTrigger final : public Component {};

// One vent of a gas trap. Its volume exists only while the gas is on.
class GasTrapDamager final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(const Configs& configs, Callback<AbstractCharacter&> damageCallback);
    bool Activated() const { return _isActivated; }
    void SetActive(bool value);

private:
    Ref<ParticleSystem> _gasParticle;
    Ref<SingularDamageTrigger> _damageTrigger;
    bool _isActivated = false;
};

} // namespace quietus
