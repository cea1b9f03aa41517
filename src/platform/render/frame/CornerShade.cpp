/*
 * Paints a top-down map whose alpha is darkest on walls and fades out around them. `Update` fits
 * the map around the walls, then visits just the texels within reach of each one. `ShadedHalfSize`
 * serves both steps, so the painted area stays inside the map.
 */
#include "platform/render/frame/CornerShade.h"

#include <algorithm>

namespace quietus {
namespace {

constexpr float kShadeReach = 0.9f; // world units from a wall
constexpr float kShadeTexelsPerUnit = 6.f;
constexpr float kLargestShadeMap = 1024.f; // texels
constexpr float kDeepestShade = 0.8f;

// Half the size of the upright box around a turned wall, plus the reach. Half sizes (2, 0.1) along
// axis (0, 1) give (1, 2.9). The axis must have unit length.
Vec2 ShadedHalfSize(const CornerShade::Footprint& wall) {
    const Vec2 axis = glm::abs(wall.axis);
    return axis * wall.halfSize.x + Vec2(axis.y, axis.x) * wall.halfSize.y + kShadeReach;
}

uint8_t ShadeAt(const CornerShade::Footprint& wall, Vec2 place) {
    const Vec2 offset = place - wall.centre;
    const Vec2 local(glm::dot(offset, wall.axis), offset.y * wall.axis.x - offset.x * wall.axis.y);
    // Zero anywhere on the wall, otherwise the distance to its nearest edge.
    const float distance = glm::length(glm::max(glm::abs(local) - wall.halfSize, 0.f));
    const float nearness = std::max(1.f - distance / kShadeReach, 0.f);
    // Squaring softens the outer edge: 204 at the wall, but about 51 at half the reach.
    return static_cast<uint8_t>(255.f * kDeepestShade * nearness * nearness);
}

} // namespace

void CornerShade::Update(std::span<const Footprint> walls) {
    if (std::ranges::equal(walls, _walls)) {
        return;
    }
    _walls.assign(walls.begin(), walls.end());

    // Starting from a wall rather than the origin keeps a distant group of walls from stretching
    // the map.
    Vec2 low = walls.empty() ? Vec2(0.f) : walls.front().centre;
    Vec2 high = low;
    for (const Footprint& wall : walls) {
        low = glm::min(low, wall.centre - ShadedHalfSize(wall));
        high = glm::max(high, wall.centre + ShadedHalfSize(wall));
    }
    // A clear border, which is what floors beyond the map read.
    low -= 1.f;
    high += 1.f;

    // An area 200 units wide would need 1200 texels, so it gets 1024 coarser ones; `texel` is
    // therefore measured from the final size.
    Pixels pixels(IntVec2(glm::min((high - low) * kShadeTexelsPerUnit, kLargestShadeMap)));
    const Vec2 texel = (high - low) / Vec2(pixels.size);
    for (const Footprint& wall : walls) {
        const IntVec2 first((wall.centre - ShadedHalfSize(wall) - low) / texel);
        const IntVec2 last = glm::min(IntVec2((wall.centre + ShadedHalfSize(wall) - low) / texel), pixels.size - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                uint8_t& shade = pixels.At(x, y)[3];
                // The darker value wins, so overlapping walls do not add up.
                shade = std::max(shade, ShadeAt(wall, low + (Vec2(x, y) + 0.5f) * texel));
            }
        }
    }
    // Assigning gives the map's revision a new identity, so it counts as a new texture.
    _map = Texture(std::move(pixels));
    _placement = Vec4(low, 1.f / (high - low));
}

} // namespace quietus
