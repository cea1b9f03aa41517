/*
 * Records where the node has been and draws a ribbon through it. OnLateFrame adds marks at the
 * front and drops those that are too old from the back; Submit turns each mark's age into
 * progress.
 */
#include "platform/render/effects/TrailRenderer.h"

#include "platform/content/Describe.h"
#include "platform/render/frame/DrawQueue.h"
#include "platform/time/Time.h"

#include <utility>

namespace quietus {

void TrailRenderer::Describe(FieldVisitor& fields) {
    RibbonRenderer::Describe(fields);
    // A trail keeps a mark for every few centimetres it moved during this time.
    fields("time", _time, Within{0, 10}); // seconds
    DESCRIBE(fields, _leastSpeed, _emitting, _selfDestroy);
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    // Otherwise a node enabled again elsewhere could be joined to its old marks by a band.
    Clear();
}

void TrailRenderer::OnLateFrame() {
    constexpr float kShortestStep = 0.03f; // world units
    const Vec3 from = std::exchange(_lastPosition, Position()).value_or(Position());
    // Multiplying by the frame time, not dividing by it, also works for a frame of no length.
    const bool isFastEnough = Distance(from, Position()) >= _leastSpeed * Time::DeltaTime();
    if (_emitting && isFastEnough && (!_lastMarked || Distance(Position(), *_lastMarked) > kShortestStep)) {
        _lastMarked = Position();
        _marks.push_front({Position(), Time::Now()});
    }
    // The last mark is the oldest, so the first one young enough ends the search.
    while (!_marks.empty() && Time::Now() - _marks.back().time > _time) {
        _marks.pop_back();
    }
    if (_selfDestroy && _marks.empty()) {
        GetNode().Destroy();
    }
}

void TrailRenderer::Submit(DrawQueue& queue) const {
    if (_marks.size() < 2) {
        return;
    }
    std::vector<RibbonPoint> points;
    for (const auto& [position, time] : _marks) {
        // With a time of 0.3, a mark 0.15 seconds old is at 0.5. Each mark thus moves toward the
        // end's width and colour even while the node rests.
        points.push_back({position, InverseLerp(0.f, _time, static_cast<float>(Time::Now() - time))});
    }
    AddRibbon(queue, points);
    EndLayer(queue, Position());
}

} // namespace quietus
