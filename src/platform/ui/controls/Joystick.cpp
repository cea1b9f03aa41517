/*
 * Turns a held finger into a stick deflection, measured from where the finger landed. A press
 * records the landing point, and each later frame tries to take hold until `CanTakeHold` agrees.
 * From then on the stick follows until the finger lifts, even outside the rectangle.
 */
#include "platform/ui/controls/Joystick.h"

#include "platform/content/Describe.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/ImmediateGui.h"
#include "platform/ui/events/EventSystem.h"

namespace quietus {
namespace {

constexpr float kStickTravel = 120.f; // canvas units
constexpr float kDeadZone = 0.05f;    // of the travel

} // namespace

float Joystick::Travel() {
    return kStickTravel * Canvas::ScaleFactor();
}

void Joystick::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _base, _knob);
}

void Joystick::OnFrame() {
    if (!Input::PointerHeld()) {
        LetGo();
        return;
    }
    if (Input::PointerPressed()) {
        _center = Input::PointerPosition();
        _isTouched = !EventSystem::Instance().IsTouchTaken();
    }
    _isHeld = _isHeld || CanTakeHold();
    if (_isHeld) {
        Follow(Input::PointerPosition());
    }
}

bool Joystick::CanTakeHold() const {
    // Tests the landing point, not where the finger is now, so sliding into the rectangle does not
    // take hold.
    return _isTouched && RectTransform::Covers(GetNode(), _center) && !ImmediateGui::Covers(_center) &&
           EventSystem::RaycastAll(_center).empty();
}

void Joystick::Follow(Vec2 finger) {
    // With a travel of 240 pixels, a finger 120 to the right gives 0.5. One 480 away would give 2
    // and is cut to 1, so the knob stops at 240.
    const Vec2 deflection = ClampLength({(finger - _center) / Travel(), 0.f}, 1.f);
    // The dead zone silences the axes only; the knob still shows the small movement.
    Input::SetStick(Length(deflection) < kDeadZone ? Vec2(0.f) : deflection);
    _base->SetActive(true);
    _base->SetPosition({_center, 0.f});
    // Placed after the base, since moving the base carries the knob along.
    _knob->SetPosition({_center + deflection * Travel(), 0.f});
}

void Joystick::LetGo() {
    _isTouched = false;
    // Runs in every frame without a touch, so it clears the axes only if this stick was driving
    // them.
    if (std::exchange(_isHeld, false)) {
        Input::SetStick(Vec2(0.f));
    }
    _base->SetActive(false);
}

} // namespace quietus
