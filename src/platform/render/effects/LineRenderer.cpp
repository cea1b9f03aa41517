/*
 * Draws a path through points as ribbons. Each Submit walks the points afresh into a Polyline,
 * which turns a distance along the path into a position, and gives up if the length is unusable or
 * the line is out of view. The rest goes to AddRibbon, as one stretch or one per dash, with a
 * single EndLayer at the end.
 */
#include "platform/render/effects/LineRenderer.h"

#include "platform/content/Describe.h"
#include "platform/render/frame/DrawQueue.h"

namespace quietus {
namespace {

constexpr float kDashShare = 0.58f;   // of the distance from one dash to the next
constexpr float kFewestCuts = 12.f;   // a line is cut at least this often, so that its width can follow a curve
constexpr float kMostDashes = 1000.f; // a finer dash than that is drawn only along the start of the line

// Points with the distance walked to each.
class Polyline {
public:
    void Add(const Vec3& point) {
        _distances.push_back(_points.empty() ? 0.f : Length() + Distance(_points.back(), point));
        _points.push_back(point);
    }

    float Length() const { return _distances.empty() ? 0.f : _distances.back(); }

    Vec3 At(float distance) const {
        // Needs at least two points. Submit asks only when the length is above zero, which takes
        // two.
        const size_t next = std::clamp<size_t>(IndexAfter(distance), 1, _points.size() - 1);
        return Lerp(_points[next - 1], _points[next], InverseLerp(_distances[next - 1], _distances[next], distance));
    }

    float NextCorner(float distance) const { return _distances[std::min(IndexAfter(distance), _points.size() - 1)]; }

private:
    size_t IndexAfter(float distance) const {
        return std::ranges::upper_bound(_distances, distance) - _distances.begin();
    }

    std::vector<Vec3> _points;
    std::vector<float> _distances;
};

} // namespace

void LineRenderer::Describe(FieldVisitor& fields) {
    RibbonRenderer::Describe(fields);
    DESCRIBE(fields, _points, _local, _dash, _dashSpeed);
}

void LineRenderer::Submit(DrawQueue& queue) const {
    Polyline line;
    for (const Vec3& point : _points) {
        line.Add(_local ? GetNode().TransformPoint(point) : point);
    }
    const float length = line.Length();
    const Vec3 middle = length > 0.f ? line.At(length / 2.f) : Vec3(0.f);
    // Zero, infinite and NaN lengths end here. However the line bends, it strays at most half its
    // length from its middle, so this box holds it.
    if (!std::isnormal(length) || !queue.view.Sees(Bounds::FromCenter(middle, Vec3(length + Width())))) {
        return;
    }

    std::vector<RibbonPoint> points;
    const auto addStretch = [&](float from, float to) {
        points.clear();
        // The next corner lies strictly beyond `at`, even where points coincide, so the walk keeps
        // moving.
        for (float at = from; at < to; at = std::min(line.NextCorner(at), at + length / kFewestCuts)) {
            points.push_back({line.At(at), at / length});
        }
        points.push_back({line.At(to), to / length});
        AddRibbon(queue, points);
    };
    if (_dash > 0.f) {
        // Starts up to one dash early, so that dashes slide in. With length 3, dash 1 and a shift
        // of 0.25, four dashes start at -0.75, 0.25, 1.25 and 2.25. The first ends before 0,
        // leaving a single point, from which AddRibbon makes no quad.
        const float first = Repeat(queue.atmosphere.time * _dashSpeed, _dash) - _dash;
        const int dashes = static_cast<int>(std::min(std::ceil((length - first) / _dash), kMostDashes));
        for (int dash = 0; dash < dashes; ++dash) {
            const float start = first + static_cast<float>(dash) * _dash;
            addStretch(std::max(start, 0.f), std::min(start + _dash * kDashShare, length));
        }
    } else {
        addStretch(0.f, length);
    }
    EndLayer(queue, middle);
}

} // namespace quietus
