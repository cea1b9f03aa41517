/*
 * Turns contacts into press and release signals and moves the button's cap to match. LaserButton
 * latches and moves the cap with one tween, whereas LaserPushButton follows its contacts and eases
 * the cap in OnFrame.
 */
#include "level/hazards/lasers/LaserButtons.h"

#include "level/triggers/TouchingCharacter.h"
#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "platform/time/Tweens.h"

namespace quietus {

void LaserButton::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _buttonPressedPoint, _buttonToPress, _animationDuration);
}

void LaserButton::OnTriggerEnter(Collider& other) {
    if (_isPressed || !PlayerOf(other)) {
        return;
    }
    _isPressed = true;
    // Takes only the height from the pressed point, so the cap sinks straight down.
    const Vec3 down = WithY(_buttonToPress->Position(), _buttonPressedPoint->Position().y);
    Tweens::Move(*_buttonToPress, down, _animationDuration).SetEase(Ease::Linear);
    OnPressed.Raise();
}

void LaserPushButton::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _buttonPressedPoint, _buttonDefaultPoint, _buttonToPress, _animationSpeed);
}

// A second thing entering raises OnPressed again, so listeners must bear repeats.
void LaserPushButton::OnTriggerEnter(Collider&) {
    _isPressed = true;
    OnPressed.Raise();
}

void LaserPushButton::OnTriggerExit(Collider&) {
    _isPressed = false;
    OnReleased.Raise();
}

void LaserPushButton::OnFrame() {
    const Vec3 target = (_isPressed ? _buttonPressedPoint : _buttonDefaultPoint)->Position();
    // At a rate of 5, a frame of 0.02 s covers a tenth of the remaining way, so the cap slows as
    // it arrives.
    _buttonToPress->SetPosition(Lerp(_buttonToPress->Position(), target, _animationSpeed * Time::DeltaTime()));
}

} // namespace quietus
