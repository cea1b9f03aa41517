/*
 * Gathers triangles into shared vertex and index arrays, plus runs that tell which texture each
 * stretch of indices uses. Both ways of adding call `AddVertices` before they append indices,
 * because a new run starts at the current end of the index array. Indices count from the start of
 * the whole list, not of a run.
 */
#include "platform/render/flat/DrawList.h"

#include <algorithm>

namespace quietus {

Rgba8 ToRgba8(Vec4 color) {
    // Scaling by 256 gives the bytes equal shares of the range: 0.5 becomes 128, and 1 becomes
    // 256, which the clamp lowers to 255.
    const auto toByte = [](float value) { return static_cast<uint8_t>(std::clamp(value * 256.f, 0.f, 255.f)); };
    return {toByte(color.x), toByte(color.y), toByte(color.z), toByte(color.w)};
}

FlatVertex::FlatVertex(Vec3 place, Vec2 texturePlace, const Color& tint, float additive)
    : position(place), uv(texturePlace) {
    const float alpha = std::clamp(tint.a, 0.f, 1.f);
    // Only alpha falls as `additive` rises: red at half alpha is (128, 0, 0, 128), or (128, 0, 0,
    // 0) when fully additive.
    color = ToRgba8({tint.r * alpha, tint.g * alpha, tint.b * alpha, alpha * (1.f - additive)});
}

void DrawList::AddTriangles(const Texture* texture, std::span<const FlatVertex> vertices,
                            std::span<const uint32_t> indices) {
    const uint32_t first = AddVertices(texture, vertices, indices.size());
    for (const uint32_t index : indices) {
        _indices.push_back(first + index);
    }
}

void DrawList::AddPolygon(const Texture* texture, std::span<const FlatVertex> corners) {
    if (corners.size() < 3) {
        return;
    }
    // A fan around the first corner: five corners make (0, 1, 2), (0, 2, 3) and (0, 3, 4), nine
    // indices.
    const uint32_t first = AddVertices(texture, corners, 3 * (corners.size() - 2));
    for (uint32_t corner = 2; corner < corners.size(); ++corner) {
        _indices.insert(_indices.end(), {first, first + corner - 1, first + corner});
    }
}

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

// The caller must append exactly `indexCount` indices afterwards, each offset by the returned
// position.
uint32_t DrawList::AddVertices(const Texture* texture, std::span<const FlatVertex> vertices, size_t indexCount) {
    if (_runs.empty() || _runs.back().texture != texture) {
        _runs.push_back({texture, static_cast<uint32_t>(_indices.size()), 0});
    }
    _runs.back().indexCount += static_cast<uint32_t>(indexCount);
    const auto first = static_cast<uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    return first;
}

} // namespace quietus
