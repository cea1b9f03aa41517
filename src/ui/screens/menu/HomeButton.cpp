/*
 * Eases one tab's rectangle, icon and icon background toward stored targets, and raises
 * OnButtonPressed when an inactive tab is clicked. Init must come first: it records the resting
 * rectangle and connects the click, and Tick does nothing until then. The target setters move
 * nothing themselves; Tick does so over the following frames.
 */
#include "ui/screens/menu/HomeButton.h"

#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"

namespace quietus {
namespace {

constexpr float kTabEasing = 10.f; // per second
constexpr Vec3 kActiveBackgroundScale{1.1f};

} // namespace

void HomeButton::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _blockedSprite, _defaultSprite, _hintPing, _iconBG, _iconImage, _rect, _buttonType);
    fields.Needs<Button>();
}

void HomeButton::Init(int id) {
    ID = id;
    _iconImage->SetSprite(_defaultSprite);
    if (std::exchange(_isInited, true)) {
        return; // its rectangle may no longer be at rest
    }
    // The resting place is taken once, before Tick has moved anything. SetTargetPos reuses its y,
    // so a new target shifts the tab sideways but not up or down.
    _targetPos = _rect->AnchoredPosition();
    _targetSize = _rect->Size();
    _defaultYPos = _targetPos.y;
    _buttonDefaultWidth = _targetSize.x;
    _buttonDefaultHeight = _targetSize.y;
    GetComponent<Button>()->OnClick.Connect(this, &HomeButton::RaiseButtonPressedEvent);
}

void HomeButton::Tick() {
    if (!_isInited) {
        return;
    }
    // The share of the remaining distance covered this frame: at 0.02 seconds it is 0.2, so a gap
    // of 100 shrinks to 80, then 64.
    const float t = Time::DeltaTime() * kTabEasing;
    _rect->SetAnchoredPosition(Lerp(_rect->AnchoredPosition(), _targetPos, t));
    _rect->SetSize(Lerp(_rect->Size(), _targetSize, t));
    Node& icon = _iconImage->GetNode();
    icon.SetLocalScale(Lerp(icon.LocalScale(), Vec3(_targetIconSize, _targetIconSize, 1.f), t));
    TickIconBackground(t);
}

void HomeButton::TickIconBackground(float t) {
    if (IsEnable) {
        // A background still hidden from the last frame is put back to scale 1 before it appears,
        // so it grows to 1.1 afresh when the tab becomes active.
        _iconBG->SetLocalScale(_iconBG->IsActive() ? Lerp(_iconBG->LocalScale(), kActiveBackgroundScale, t)
                                                   : Vec3(1.f));
    }
    _iconBG->SetActive(IsEnable);
}

void HomeButton::SetWidth(float width) {
    _rect->SetWidth(width);
    _buttonDefaultWidth = width;
}

void HomeButton::SetUnlocked(bool isUnlocked) {
    IsUnlocked = isUnlocked;
    _iconImage->SetSprite(isUnlocked ? _defaultSprite : _blockedSprite);
    GetComponent<Button>()->SetInteractable(isUnlocked);
}

void HomeButton::SetActiveAttentionPing(bool value) {
    _hintPing->SetActive(value);
}

void HomeButton::RaiseButtonPressedEvent() {
    if (!IsEnable) {
        ForceTriggerPress();
    }
}

} // namespace quietus
