/*
 * Shows and hides a panel, at once or by a slide that a routine moves frame by frame. `Show`,
 * `Hide` and `HideAfter` all begin with `CancelTransition`, so a new request overtakes the one
 * under way. The flag behind `IsVisible` changes at the call, not when the movement ends.
 * `SetDrawn` switches drawing on before an entrance and off after an exit.
 */
#include "ui/screens/panels/Panel.h"

#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "ui/screens/widgets/UITopBottomAnimator.h"

namespace quietus {
namespace {

constexpr float kSwipeSeconds = 0.075f;

} // namespace

void Panel::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _parentRect, _backButton);
    fields.MayBeEmpty(_parentRect);
    fields.MayBeEmpty(_backButton);
}

void Panel::OnCreate() {
    FindCanvas();
}

void Panel::FindCanvas() {
    _currentCanvas = GetComponent<Canvas>();
    _currentRaycaster = GetComponent<GraphicRaycaster>();
}

void Panel::Show(bool horizontalSwitch, int direction) {
    CancelTransition();
    _isVisible = true;
    SetDrawn(true);
    if (horizontalSwitch && GetNode().IsActiveInHierarchy()) {
        _swipeRoutine = StartRoutine(Swipe(true, direction));
    }
}

void Panel::Hide(bool horizontalSwitch, int direction) {
    CancelTransition();
    _isVisible = false;
    if (!horizontalSwitch) {
        SetDrawn(false);
    } else if (GetNode().IsActiveInHierarchy()) {
        if (_currentRaycaster) {
            _currentRaycaster->SetEnabled(false); // a tap on what is leaving would undo the switch halfway
        }
        _swipeRoutine = StartRoutine(Swipe(false, direction));
    }
    // Raised at the call, while a slide may still be running. It comes last because a listener,
    // such as `PanelManager::Forget`, may destroy the node or show another panel.
    OnHidden.Raise(*this);
}

void Panel::HideAfter(UITopBottomAnimator& animator, Callback<> onHidden) {
    CancelTransition();
    _isVisible = false;
    animator.HideAnimation({this, [this, transition = _transition, onHidden = std::move(onHidden)] {
                                // Say `_transition` was 4: `CancelTransition` made it 5, and 5 was
                                // captured. A `Show` before the animation ends makes it 6, so the
                                // late callback does nothing.
                                if (transition == _transition) {
                                    // Qualified, so that an override of `Hide` which calls
                                    // `HideAfter` is not entered again.
                                    Panel::Hide();
                                    onHidden();
                                }
                            }});
}

Ref<Button> Panel::BackButton() const {
    const Ref<Node> close = GetNode().FindDescendant("Close");
    return _backButton || !close ? _backButton : close->GetComponent<Button>();
}

bool Panel::HandleBack() {
    const Ref<Button> button = BackButton();
    if (button) {
        button->Click();
    }
    return static_cast<bool>(button);
}

// A touch there lands on the panel, or on nothing: no blocker, curtain or other popup lies over it.
bool Panel::IsBackWithinReach() const {
    const Ref<Button> button = BackButton();
    const Node& spot = button ? button->GetNode() : GetNode();
    const Ref<Node> hit = EventSystem::TopHit(RectTransform::WorldAreaOf(spot).Center());
    return !hit || hit->IsInside(GetNode());
}

bool Panel::IsCanvasEnabled() const {
    return GetNode().IsActiveInHierarchy() && (!_currentCanvas || _currentCanvas->IsEnabled());
}

void Panel::CancelTransition() {
    ++_transition;
    _swipeRoutine.Stop();
    // A routine stopped midway never reaches its own reset, so the flag is still set and the
    // position is restored here.
    if (std::exchange(_isSwiping, false)) {
        GetNode().SetLocalPosition(Vec3(0.f));
    }
}

// A panel that was authored inactive has not been created yet, so it has not looked for its canvas.
void Panel::SetDrawn(bool drawn) {
    FindCanvas();
    if (_currentCanvas) {
        _currentCanvas->SetEnabled(drawn);
    }
    if (_currentRaycaster) {
        _currentRaycaster->SetEnabled(drawn);
    }
    // Showing activates the node in either case, as it may have been authored inactive. Hiding
    // leaves it active when there is a canvas to disable.
    if (drawn || !_currentCanvas) {
        GetNode().SetActive(drawn);
    }
}

Routine Panel::Swipe(bool isEntering, int direction) {
    const float width = _parentRect ? _parentRect->Width() : Canvas::ScreenSize().x;
    // With a width of 1080 and a direction of 1, an entrance runs from 1080 to 0 and an exit from
    // 0 to -1080.
    const Vec3 side = kRight * width * static_cast<float>(direction);
    const Vec3 start = isEntering ? side : Vec3(0.f);
    const Vec3 end = isEntering ? Vec3(0.f) : -side;

    _isSwiping = true;
    for (float t = 0.f; t <= 1.f;) {
        // At 60 frames a second each step adds about 0.22, so `t` passes 1 on the fifth step.
        t += Time::DeltaTime() / kSwipeSeconds;
        GetNode().SetLocalPosition(Lerp(start, end, t));
        AWAIT(NextFrame{});
    }
    _isSwiping = false;
    if (!isEntering) {
        SetDrawn(false);
        GetNode().SetLocalPosition(Vec3(0.f)); // it may next be shown without a swipe
    }
}

} // namespace quietus
