#pragma once

#include "platform/object/Component.h"
#include "platform/physics/ContactListener.h"

namespace quietus {

class AbstractCharacter;
class PhysicalObjectSettings;
class RigidBody;

// A prop that the player shoves along by walking into the trigger volume around it: the faster, the harder.
class PhysicalObject final : public Component, public ContactListener {
public:
    void Describe(FieldVisitor& fields) override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<PhysicalObjectSettings> _settings;
    Ref<RigidBody> _rb;
    Ref<AbstractCharacter> _playerCharacter; // while inside
};

} // namespace quietus
