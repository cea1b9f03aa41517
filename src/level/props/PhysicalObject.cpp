/*
 * Pushes a prop along with the player for as long as the player is inside its trigger. Entry and
 * exit keep the reference, and the physics step turns the player's velocity into a push.
 */
#include "level/props/PhysicalObject.h"

#include "flow/config/PresentationSettings.h"
#include "level/triggers/TouchingCharacter.h"
#include "platform/content/Describe.h"
#include "platform/physics/RigidBody.h"
#include "platform/time/Time.h"

namespace quietus {

void PhysicalObject::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _settings);
    fields.Needs<RigidBody>();
}

void PhysicalObject::OnCreate() {
    _rb = GetComponent<RigidBody>();
}

void PhysicalObject::OnTriggerEnter(Collider& other) {
    // Contacts by anything other than the player leave the reference alone.
    if (const Ref<AbstractCharacter> player = PlayerOf(other)) {
        _playerCharacter = player;
    }
}

void PhysicalObject::OnTriggerExit(Collider& other) {
    if (PlayerOf(other)) {
        _playerCharacter = nullptr;
    }
}

void PhysicalObject::OnPhysicsStep() {
    if (_playerCharacter) {
        // Scaled by the step, so the push per second does not depend on the step's length: a
        // velocity of 3 with a power of 2 adds 0.12 in a step of 0.02 seconds.
        _rb->AddForce(_playerCharacter->GetVelocity() * (_settings->ForcePower * Time::DeltaTime()),
                      ForceMode::VelocityChange);
    }
}

} // namespace quietus
