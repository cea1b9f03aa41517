/*
 * Opening and closing share one method, which switches the collider and the navigation obstacle
 * together and sets a target yaw for the frame update to turn towards.
 */
#include "level/doors/KeyDoor.h"

#include "platform/content/Describe.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"

namespace quietus {

void KeyDoor::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _obstacle, _doorRotator, _collider, _animationSpeed, _rotationDestination);
}

void KeyDoor::SetOpen(bool isOpen) {
    _obstacle->SetEnabled(!isOpen);
    _collider->SetEnabled(!isOpen);
    _targetRotation = isOpen ? _rotationDestination : 0.f;
}

void KeyDoor::OnFrame() {
    // Turns by a share of what is left: 0.02 seconds at speed 15 gives 0.3, so 90 degrees become
    // 63. A new target midway carries on from the current angle.
    _doorRotator->SetLocalRotation(
        Slerp(_doorRotator->LocalRotation(), AngleAxis(_targetRotation, kUp), Time::DeltaTime() * _animationSpeed));
}

} // namespace quietus
