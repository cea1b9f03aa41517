/*
 * Keeps the state that the health bars share: the fills, which owners set and subclasses draw, and
 * one countdown that `Activate` restarts and `OnFrame` runs down to a fade.
 */
#include "characters/bars/AbstractHealthbar.h"

#include "flow/config/Configs.h"
#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace quietus {

namespace {

constexpr float kBarFadeTime = 1.f; // seconds

} // namespace

void AbstractHealthbar::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _canvasGroup, _lerpSpeed);
}

void AbstractHealthbar::Init(const Configs& configs, bool isHideFromTime) {
    _isHideFromTime = isHideFromTime;
    _currentHealthFill = 1.f;
    _currentArmorFill = 0.f;
    _defaultDissapearTimeWait = configs.HealthbarDissapearTime;
}

void AbstractHealthbar::Activate() {
    OnVisibleSwitched.Raise(true);
    _canvasGroup->SetAlpha(1.f);
    GetNode().SetActive(true);
    _isActive = true;
    _dissapearTimer = _defaultDissapearTimeWait;
}

void AbstractHealthbar::Deactivate() {
    if (_isHideFromTime) {
        GetNode().SetActive(false);
    }
}

void AbstractHealthbar::Destroy() {
    GetNode().SetActive(false);
}

void AbstractHealthbar::StartDissapear() {
    _dissapearTimer = kBarFadeTime;
}

void AbstractHealthbar::UpdatePosition(const Vec3& position, const Vec3& forward) {
    GetNode().SetPosition(position);
    GetNode().SetForward(forward);
}

void AbstractHealthbar::OnFrame() {
    if (!_isActive) {
        return;
    }
    // Runs even while the bar is kept up; only the fade and the hiding wait for `_isHideFromTime`.
    _dissapearTimer -= Time::DeltaTime();
    if (!_isHideFromTime || _dissapearTimer > kBarFadeTime) {
        return;
    }
    // With a wait of 3 seconds the bar is opaque for 2, and at 0.25 seconds left its alpha is
    // 0.25.
    _canvasGroup->SetAlpha(_dissapearTimer / kBarFadeTime);
    if (_dissapearTimer <= 0.f) {
        _isActive = false;
        OnVisibleSwitched.Raise(false);
        GetNode().SetActive(false);
    }
}

float AbstractHealthbar::Trail(float shown, float target) const {
    // Closes a share of the remaining gap: at speed 5 and 60 frames a second, about a twelfth each
    // frame.
    return Lerp(shown, target, _lerpSpeed * Time::DeltaTime());
}

} // namespace quietus
