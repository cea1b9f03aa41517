#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/render/flat/Pixels.h"

#include <span>
#include <vector>

namespace quietus {

class Texture;

struct FlatVertex {
    FlatVertex() = default;
    // The colour is an ordinary one, not premultiplied. `additive` runs from painting over (0) to adding light (1).
    FlatVertex(Vec3 place, Vec2 texturePlace, const Color& tint, float additive = 0.f);
    FlatVertex(Vec2 place, Vec2 texturePlace, const Color& tint, float additive = 0.f)
        : FlatVertex(Vec3(place, 0.f), texturePlace, tint, additive) {}

    Vec3 position{0.f};
    Vec2 uv{0.f};
    Rgba8 color{}; // premultiplied
};

// Unlit, textured, vertex-coloured triangles, drawn in the order added and from both sides: the interface (in surface
// pixels, y up), and sprites, particles and lines (in world units). Neighbours that share a texture are one draw
// call. Textures must outlive the frame; a null one is plain white, and quicker to fill.
class DrawList {
public:
    struct Run {
        const Texture* texture = nullptr;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    void AddTriangles(const Texture* texture, std::span<const FlatVertex> vertices, std::span<const uint32_t> indices);
    // A convex polygon, its corners in order around it.
    void AddPolygon(const Texture* texture, std::span<const FlatVertex> corners);
    void AddQuad(const Texture* texture, const std::array<FlatVertex, 4>& corners) { AddPolygon(texture, corners); }
    void Clear();

    const std::vector<FlatVertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const std::vector<Run>& Runs() const { return _runs; }

private:
    uint32_t AddVertices(const Texture* texture, std::span<const FlatVertex> vertices, size_t indexCount);

    std::vector<FlatVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Run> _runs;
};

// A colour as bytes, each component clamped to 0..1 first.
Rgba8 ToRgba8(Vec4 color);

} // namespace quietus
