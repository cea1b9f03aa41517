#pragma once

#include "platform/physics/Physics.h"

#include <optional>

namespace quietus {

// The floor at a spot, looked for from well above it to a little below; nothing over the void.
inline std::optional<Vec3> FindGroundPoint(const Vec3& from, LayerMask groundLayer) {
    constexpr float kSearchAbove = 10.f;
    constexpr float kSearchLength = 15.f;
    const auto hit = Physics::Raycast(from + kUp * kSearchAbove, kDown, kSearchLength, groundLayer);
    return hit ? std::optional(hit->point) : std::nullopt;
}

} // namespace quietus
