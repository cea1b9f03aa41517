#pragma once

#include "platform/math/Math.h"

#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace quietus {

// A small, fast source of random numbers that gives the same sequence for the same seed on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t NextBits();
    // From 0 up to, but never, 1.
    float Value();
    // From `min` up to, but never, `max`; `min` when the two are equal.
    int Range(int min, int max);
    float Range(float min, float max);

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t _state;
};

// The one source that the game's rules draw from, so that a seed decides a whole run. Effects that only decorate keep a
// `RandomGenerator` of their own.
class Random {
public:
    static RandomGenerator& Source();
    static void Seed(std::uint64_t seed) { Source() = RandomGenerator(seed); }

    static float Value() { return Source().Value(); }
    // The upper bound is never drawn.
    static int Range(int min, int max) { return Source().Range(min, max); }
    static float Range(float min, float max) { return Source().Range(min, max); }

    static Vec2 InsideUnitCircle() { return Source().InsideUnitCircle(); }
    static Vec3 InsideUnitSphere() { return Source().InsideUnitSphere(); }
    static Vec3 OnUnitSphere() { return Source().OnUnitSphere(); }

    // One item of a list; throws for an empty one.
    template <class List>
    static auto& Pick(List& list) {
        if (std::empty(list)) {
            throw std::out_of_range("There is nothing to pick from");
        }
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }
};

} // namespace quietus
