/*
 * Maps progress from 0 to 1 onto an eased value. Only the ease-in curves are written out; Eased
 * picks one by arithmetic on the enum's value and mirrors it for the Out and InOut forms.
 */
#include "platform/math/Ease.h"

#include "platform/math/Math.h"

#include <array>

namespace quietus {
namespace {

// Four parabolas, each a quarter as high as the one before.
float Bounces(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float halfWidth) {
        // Lowest at the middle and exactly 1 at either edge, so neighbouring arcs meet.
        return 1.f - halfWidth * halfWidth + (x - middle) * (x - middle);
    };
    if (x < 1.f) {
        return x * x;
    }
    if (x < 2.f) {
        return arc(1.5f, 0.5f);
    }
    return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

constexpr float kBackOvershoot = 1.70158f; // ten per cent

// Must keep the enum's order of families. The exponential curves do not quite reach 0 at 0, so
// Eased answers the ends itself.
constexpr std::array<float (*)(float), 8> kEaseInFamilies{
    [](float t) { return 1.f - std::cos(t * kPi / 2.f); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10.f * (t - 1.f)); },
    [](float t) { return t * t * ((kBackOvershoot + 1.f) * t - kBackOvershoot); },
    [](float t) { return std::exp2(10.f * (t - 1.f)) * std::cos((t - 1.f) * 2.f * kPi / 0.3f); },
    [](float t) { return 1.f - Bounces(1.f - t); },
};

} // namespace

float Eased(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0.f || t >= 1.f) {
        return Clamp01(t);
    }
    const int index = static_cast<int>(ease) - 1;
    // OutCubic is 8, so index 7 gives family 2, the cube, and form 1, Out.
    const auto easeIn = kEaseInFamilies.at(index / 3);
    switch (index % 3) {
    case 0: return easeIn(t);
    case 1: return 1.f - easeIn(1.f - t);
    default: return t < 0.5f ? easeIn(2.f * t) / 2.f : 1.f - easeIn(2.f - 2.f * t) / 2.f;
    }
}

} // namespace quietus
