/*
 * Samples a smooth curve through keys, using a slope stored for each key. The constructor closes a
 * loop with an extra key and then works out the slopes; `Sample` reads both lists by the same
 * index, so they must stay in step.
 */
#include "platform/animation/AnimationTrack.h"

#include <algorithm>
#include <cmath>

namespace quietus {
namespace {

constexpr float kSameKeyTime = 1e-4f;

Vec3 SlopeBetween(const AnimationTrack::Key& from, const AnimationTrack::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

} // namespace

AnimationTrack::AnimationTrack(std::vector<Key> keys, bool loops) : _keys(std::move(keys)), _loops(loops) {
    // A loop gets a closing key one clip after its first unless it already ends there: keys at
    // 0.25 and 0.75 gain one at 1.25. This also gives a loop of one key the two that `SlopeAt`
    // needs.
    if (_loops && _keys.back().time < _keys.front().time + 1.f - kSameKeyTime) {
        _keys.push_back({_keys.front().time + 1.f, _keys.front().value});
    }
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        _slopes.push_back(SlopeAt(i));
    }
}

// The harmonic mean of the slopes on either side, and flat at a turning point.
Vec3 AnimationTrack::SlopeAt(std::size_t index) const {
    const std::size_t last = _keys.size() - 1;
    const bool isEnd = index == 0 || index == last;
    if (isEnd && !_loops) {
        return Vec3{0.f};
    }

    // Both ends of a loop are the same moment, so they share one slope, taken from the last
    // segment and the first.
    const Vec3 before =
        isEnd ? SlopeBetween(_keys[last - 1], _keys[last]) : SlopeBetween(_keys[index - 1], _keys[index]);
    const Vec3 after = isEnd ? SlopeBetween(_keys[0], _keys[1]) : SlopeBetween(_keys[index], _keys[index + 1]);
    Vec3 slope{0.f};
    for (int axis = 0; axis < 3; ++axis) {
        if (before[axis] * after[axis] > 0.f) {
            // Slopes of 1 and 3 give 6 / 4 = 1.5, nearer the gentler one.
            slope[axis] = 2.f * before[axis] * after[axis] / (before[axis] + after[axis]);
        }
    }
    return slope;
}

Vec3 AnimationTrack::Sample(float time) const {
    if (_loops) {
        // Wraps into the clip's length that starts at the first key: with that key at 0.25, a time
        // of 0.1 becomes 1.1.
        time -= std::floor(time - _keys.front().time);
    }
    if (time <= _keys.front().time) {
        return _keys.front().value;
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }

    std::size_t next = 1;
    while (_keys[next].time < time) {
        ++next;
    }
    const Key& from = _keys[next - 1];
    const Key& to = _keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1.f - t;
    return from.value + (to.value - from.value) * (t * t * (3.f - 2.f * t)) +
           (_slopes[next - 1] * rest - _slopes[next] * t) * (t * rest * span);
}

AnimationTrack AnimationTrack::Derived(Vec3 factor, float delay) const {
    std::vector<Key> keys = _keys;
    for (Key& key : keys) {
        // The copied keys include a loop's closing key, still one clip after the first, so the
        // constructor adds no second.
        key = {key.time + delay, key.value * factor};
    }
    return {std::move(keys), _loops};
}

} // namespace quietus
