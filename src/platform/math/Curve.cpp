/*
 * Evaluates a curve by finding the keys on either side of a time and blending their values,
 * straight or eased. The constructor sorts the keys by time, which both the binary search in
 * Evaluate and the neighbour slopes in SlopeAt rely on.
 */
#include "platform/math/Curve.h"

#include "platform/math/Math.h"

namespace quietus {

Curve::Curve(std::vector<Key> keys, Shape shape) : _keys(std::move(keys)), _shape(shape) {
    // Stable, so keys sharing a time keep their given order and form a step; at that very time the
    // last of them wins.
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

Curve Curve::Constant(float value) {
    return Curve({Key{0.f, value}});
}

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    return Curve({Key{fromTime, fromValue}, Key{toTime, toValue}});
}

Curve Curve::EaseInOut(float fromTime, float fromValue, float toTime, float toValue) {
    return Curve({Key{fromTime, fromValue}, Key{toTime, toValue}}, Shape::Smooth);
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.f;
    }
    // Finds the first key strictly later than `time`, so `span` below cannot be zero.
    const auto after = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (after == _keys.begin() || after == _keys.end()) {
        return after == _keys.begin() ? _keys.front().value : _keys.back().value;
    }
    const auto index = static_cast<std::size_t>(after - _keys.begin());
    const Key& from = _keys[index - 1];
    const float span = after->time - from.time;
    const float t = (time - from.time) / span;
    if (_shape == Shape::Linear) {
        return Lerp(from.value, after->value, t);
    }
    // A cubic Hermite: SmoothStep is the part with flat ends, and the bend adds the slopes while
    // vanishing at both keys.
    const float bend = span * t * (1.f - t) * ((1.f - t) * SlopeAt(index - 1) - t * SlopeAt(index));
    return SmoothStep(from.value, after->value, t) + bend;
}

// Flat at the ends and at every peak; elsewhere the harmonic mean of both sides, which cannot overshoot.
float Curve::SlopeAt(std::size_t index) const {
    if (index == 0 || index + 1 == _keys.size()) {
        return 0.f;
    }
    const auto slope = [](const Key& a, const Key& b) {
        return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0.f;
    };
    const float before = slope(_keys[index - 1], _keys[index]);
    const float after = slope(_keys[index], _keys[index + 1]);
    // Slopes 1 and 3 give 6 / 4 = 1.5. Opposite signs or a flat side give 0, which also keeps the
    // divisor from being zero.
    return before * after > 0.f ? 2.f * before * after / (before + after) : 0.f;
}

} // namespace quietus
