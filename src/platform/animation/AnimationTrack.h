#pragma once

#include "platform/math/Math.h"

#include <vector>

namespace quietus {

// One channel of one bone through a clip: keys joined by a smooth curve that never overshoots them.
class AnimationTrack {
public:
    struct Key {
        float time = 0.f; // fraction of the clip
        Vec3 value{0.f};
    };

    // There is at least one key, and their times rise. A looping track runs from its last key round to its first.
    AnimationTrack(std::vector<Key> keys, bool loops);

    // `time` is a fraction of the clip; a track that does not loop holds its end keys.
    Vec3 Sample(float time) const;

    // The same motion with each axis multiplied, `delay` of a clip later.
    AnimationTrack Derived(Vec3 factor, float delay) const;

private:
    Vec3 SlopeAt(std::size_t index) const;

    std::vector<Key> _keys;
    std::vector<Vec3> _slopes;
    bool _loops;
};

} // namespace quietus
