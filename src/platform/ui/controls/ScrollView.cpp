/*
 * Scrolls by moving the content and reads the offset back from where the content lies. A drag
 * places it under the finger, while `OnLateFrame` measures the speed that results. After release
 * the same method springs back from beyond an end or lets the fling run down. It uses unscaled
 * time, so slowing or pausing the game's clock does not affect it.
 */
#include "platform/ui/controls/ScrollView.h"

#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

namespace quietus {
namespace {

constexpr float kFlingFriction = 2.5f;    // per second
constexpr float kSpringRate = 14.f;       // per second
constexpr float kVelocityResponse = 20.f; // per second
constexpr float kOverscrollGive = 0.35f;  // of the finger's travel beyond an end
constexpr float kRestingSpeed = 5.f;      // canvas units a second
constexpr float kRestingGap = 0.1f;       // canvas units
constexpr float kWheelStep = 140.f;       // canvas units a notch

} // namespace

void ScrollView::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _content, _horizontal);
}

// The distance from the view's edge to the content's. If the view's top is at 300 and the
// content's at 450, the offset is 150.
float ScrollView::Offset() const {
    const Rect view = RectTransform::AreaOf(GetNode());
    const Rect content = _content->LocalRect();
    const Vec3 position = _content->GetNode().LocalPosition();
    return _horizontal ? view.min.x - content.min.x - position.x : position.y + content.max.y - view.max.y;
}

float ScrollView::MaxOffset() const {
    const Vec2 excess = _content->Size() - RectTransform::AreaOf(GetNode()).Size();
    // Content 1000 high in a view of 600 can scroll 400; content smaller than the view cannot
    // scroll.
    return std::max(0.f, _horizontal ? excess.x : excess.y);
}

void ScrollView::ScrollTo(float offset) {
    _velocity = 0.f;
    SetOffset(std::clamp(offset, 0.f, MaxOffset()));
}

void ScrollView::SetOffset(float offset) {
    // Moves by the difference, so the content's anchors do not matter. A larger offset moves the
    // content up or to the left.
    const float change = offset - Offset();
    _content->SetAnchoredPosition(_content->AnchoredPosition() + (_horizontal ? Vec2(-change, 0) : Vec2(0, change)));
}

// Uses the signs of `Offset`, so adding the grip gives the offset that keeps the content under the
// finger.
float ScrollView::OffsetOfFinger(Vec2 surfacePoint) const {
    const Vec3 local = GetNode().InverseTransformPoint({surfacePoint, 0.f});
    return _horizontal ? -local.x : local.y;
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDeltaTime();
    const float offset = Offset();
    // Taken before the early return, so `_lastOffset` is current even in a frame of no length,
    // which the division below could not take.
    const float moved = offset - std::exchange(_lastOffset, offset);
    if (seconds <= 0.f) {
        return;
    }
    const float nearest = std::clamp(offset, 0.f, MaxOffset());
    if (_isDragged) {
        // Smoothing evens out jerky input. A finger that rests before lifting lets the speed sink
        // towards zero, so nothing is flung.
        _velocity = Lerp(_velocity, moved / seconds, kVelocityResponse * seconds);
    } else if (std::abs(offset - nearest) > kRestingGap) {
        // Past an end the spring replaces the fling. In a frame of 0.01 seconds it closes 0.14 of
        // the gap, so 100 units become 86.
        _velocity = 0.f;
        SetOffset(Lerp(offset, nearest, kSpringRate * seconds));
    } else if (std::abs(_velocity) > kRestingSpeed) {
        // The exponential makes the slowing independent of the frame rate: after a second, a speed
        // of 1000 is about 82.
        _velocity *= std::exp(-kFlingFriction * seconds);
        SetOffset(offset + _velocity * seconds);
    }
}

void ScrollView::OnDisable() {
    // Otherwise a view disabled in mid-drag would still count as held when it is enabled again.
    _isDragged = false;
    _velocity = 0.f;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _isDragged = true;
    _velocity = 0.f;
    // Taking off the delta gives the finger's place before this movement, so the content does not
    // lag by that first step.
    _grip = Offset() - OffsetOfFinger(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float wanted = _grip + OffsetOfFinger(event.position);
    // Within the range both ends of the blend are equal and the content follows exactly. With a
    // maximum of 400, a wanted 500 gives 435.
    SetOffset(Lerp(std::clamp(wanted, 0.f, MaxOffset()), wanted, kOverscrollGive));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    // The velocity is kept, and becomes the fling.
    _isDragged = false;
}

void ScrollView::OnWheel(float notches) {
    ScrollTo(Offset() - notches * kWheelStep);
}

} // namespace quietus
