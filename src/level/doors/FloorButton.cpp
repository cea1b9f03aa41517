/*
 * Eases a button's cap towards its pressed or resting height, as the caller chooses each frame.
 */
#include "level/doors/FloorButton.h"

#include "platform/content/Describe.h"
#include "platform/time/Time.h"

namespace quietus {
namespace {

constexpr float kCapRate = 10.f; // per second

} // namespace

void FloorButton::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _buttonToMove, _buttonPressedPoint, _buttonDefaultPoint);
}

void FloorButton::MoveCap(bool isDown) const {
    const Vec3 cap = _buttonToMove->Position();
    const float target = (isDown ? _buttonPressedPoint : _buttonDefaultPoint)->Position().y;
    // Covers a share of the remaining height: a frame of 0.02 seconds gives 0.2, so a gap of 1
    // shrinks to 0.8.
    _buttonToMove->SetPosition(WithY(cap, Lerp(cap.y, target, kCapRate * Time::DeltaTime())));
}

} // namespace quietus
