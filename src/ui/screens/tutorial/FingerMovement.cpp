#include "ui/screens/tutorial/FingerMovement.h"

#include "platform/content/Describe.h"
#include "platform/time/Time.h"

namespace quietus {
namespace {

constexpr float kArrivalDistance = 50.f;

} // namespace

void FingerMovement::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _path, _finger, _movementSpeed);
    fields.Needs(_path, 1); // the finger goes round it
}

void FingerMovement::OnEnable() {
    _currentTargetPathID = 0;
    _finger->SetLocalPosition(TargetPosition());
}

void FingerMovement::OnFrame() {
    if (glm::distance(_finger->LocalPosition(), TargetPosition()) < kArrivalDistance) {
        _currentTargetPathID = (_currentTargetPathID + 1) % _path.size();
    }
    _finger->SetLocalPosition(
        MoveTowards(_finger->LocalPosition(), TargetPosition(), _movementSpeed * Time::DeltaTime()));
}

// Measured in the canvas's units, so that the gesture is the same at every resolution.
Vec3 FingerMovement::TargetPosition() const {
    return _finger->Parent()->InverseTransformPoint(_path.at(_currentTargetPathID)->Position());
}

} // namespace quietus
