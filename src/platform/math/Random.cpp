/*
 * One 64-bit state feeds every draw: NextBits advances it, and the other methods shape its bits
 * into ranges, circles and spheres. Adding, dropping or reordering a draw therefore changes
 * whatever follows it for the same seed.
 */
#include "platform/math/Random.h"

#include "platform/object/Statics.h"

namespace quietus {

// SplitMix64: a counter, scrambled.
std::uint64_t RandomGenerator::NextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15ULL;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBULL;
    return bits ^ (bits >> 31U);
}

float RandomGenerator::Value() {
    return static_cast<float>(NextBits() >> 40U) * 0x1p-24f; // as many bits as a float holds exactly
}

int RandomGenerator::Range(int min, int max) {
    // Equal bounds must leave before the modulo by zero below; they also take no draw.
    if (min == max) {
        return min;
    }
    // The difference is taken in 64 bits because INT_MAX - INT_MIN overflows an int. Reversed
    // bounds count down: Range(5, 2) has a span of 3 and gives 5, 4 or 3.
    const auto span = static_cast<std::uint64_t>(std::abs(std::int64_t{max} - min));
    const auto offset = static_cast<std::int64_t>(NextBits() % span);
    return static_cast<int>(min < max ? min + offset : min - offset);
}

float RandomGenerator::Range(float min, float max) {
    const float drawn = min + (max - min) * Value();
    return drawn == max ? std::nextafter(max, min) : drawn; // rounding can reach the bound
}

Vec2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0.f, 2.f * kPi);
    // The root spreads points evenly by area; a plain radius would crowd them at the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomGenerator::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere() {
    const float height = Range(-1.f, 1.f);
    // Slices of a sphere with equal height have equal area, so an even height and an even yaw
    // cover it evenly.
    return WithY(DirectionOfYaw(Range(0.f, 360.f)) * std::sqrt(1.f - height * height), height);
}

RandomGenerator& Random::Source() {
    return Statics::Get<RandomGenerator>();
}

} // namespace quietus
