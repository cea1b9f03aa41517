/*
 * Moves and fades a top and a bottom group in or out, together with a background. Showing and
 * hiding both go through Play, which stops the running routine, shuts off touches and then either
 * starts Animate or jumps to the last pose. Pose works out everything from the direction and a
 * progress of 0 to 1, and Finish restores touches after an entrance before it runs the callback.
 */
#include "ui/screens/widgets/UITopBottomAnimator.h"

#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace quietus {

void UIDefaultAnimationConfigs::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Duration, TargetBGAlpha, MovementCurve, StartOffsetOfScreenHeight);
}

void UITopBottomAnimator::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _config, _top, _bottom, _background, _isTurnOffBackgroundRaycastOnAnimation);
}

void UITopBottomAnimator::OnCreate() {
    SetBackgroundInteractable(false);
}

void UITopBottomAnimator::ShowAnimation(Callback<> callback) {
    Play(true, std::move(callback));
}

void UITopBottomAnimator::HideAnimation(Callback<> callback) {
    Play(false, std::move(callback));
}

void UITopBottomAnimator::HideInstantly() {
    _routine.Stop();
    SetGroupsTouchable(false);
    for (const Ref<CanvasGroup>& group : {_top, _bottom, _background}) {
        group->SetAlpha(0.f);
    }
}

void UITopBottomAnimator::SetActiveBackgroundManually(bool value) {
    _background->GetNode().SetActive(value);
}

void UITopBottomAnimator::Play(bool isEntering, Callback<> callback) {
    // Noted once, before Pose first moves the groups. Reading them again later could take a
    // half-moved position for the resting one, and the groups would drift.
    if (!_defaultTopPosition) {
        _defaultTopPosition = _top->GetNode().LocalPosition();
        _defaultBottomPosition = _bottom->GetNode().LocalPosition();
    }
    _routine.Stop();
    SetGroupsTouchable(false);
    if (!isEntering) {
        SetBackgroundInteractable(false);
    }
    if (GetNode().IsActiveInHierarchy()) {
        _routine = StartRoutine(Animate(isEntering, std::move(callback)));
    } else {
        Pose(isEntering, 1.f);
        Finish(isEntering, callback);
    }
}

Routine UITopBottomAnimator::Animate(bool isEntering, Callback<> callback) {
    for (float t = 0.f; t <= 1.f;) {
        // A duration of 0 gives a step of 2, which is clamped to 1, so the final pose is set in
        // the first pass and nothing is divided by zero.
        t += _config->Duration > 0.f ? Time::UnscaledDeltaTime() / _config->Duration : 2.f;
        Pose(isEntering, Clamp01(t));
        AWAIT(NextFrame{});
    }
    Finish(isEntering, callback);
}

void UITopBottomAnimator::Pose(bool isEntering, float progress) {
    const float shown = isEntering ? progress : 1.f - progress;
    _top->SetAlpha(shown);
    _bottom->SetAlpha(shown);
    _background->SetAlpha(_config->TargetBGAlpha * shown);

    // Only the movement follows the curve, while the fades stay linear. The clamp cuts off any
    // overshoot in the curve.
    const float travelled = Clamp01(_config->MovementCurve.Evaluate(progress));
    const float reach = Canvas::ScreenSize().y * _config->StartOffsetOfScreenHeight;
    // Entering on a linear curve at progress 0.25, with a height of 1000 and an offset of 0.3,
    // leaves 225 of the 300 units to go, added for the top group and subtracted for the bottom
    // one.
    const Vec3 offset = kUp * reach * (isEntering ? 1.f - travelled : travelled);
    _top->GetNode().SetLocalPosition(*_defaultTopPosition + offset);
    _bottom->GetNode().SetLocalPosition(*_defaultBottomPosition - offset);
}

// The callback comes last, since it may start the next animation.
void UITopBottomAnimator::Finish(bool isEntering, const Callback<>& callback) {
    // After an exit the groups stay untouchable, as Play left them.
    if (isEntering) {
        SetGroupsTouchable(true);
        SetBackgroundInteractable(true);
    }
    callback();
}

void UITopBottomAnimator::SetGroupsTouchable(bool touchable) {
    for (const Ref<CanvasGroup>& group : {_top, _bottom}) {
        group->SetInteractable(touchable);
        group->SetBlocksRaycasts(touchable);
    }
}

void UITopBottomAnimator::SetBackgroundInteractable(bool interactable) {
    if (_isTurnOffBackgroundRaycastOnAnimation) {
        _background->SetInteractable(interactable);
    }
}

} // namespace quietus
