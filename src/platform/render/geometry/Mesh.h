#pragma once

#include "platform/math/Math.h"
#include "platform/math/Shapes.h"
#include "platform/render/frame/Revision.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quietus {

struct MeshVertex {
    Vec3 position{0.f};
    Vec3 normal{0.f, 1.f, 0.f};
    std::array<uint8_t, 4> color{255, 255, 255, 255};
    uint8_t glow = 0;  // 255 ignores the light
    uint8_t gloss = 0; // strength of the highlight
    uint8_t bone = 0;
    uint8_t unused = 0;
};

// Triangles, whose front is the side from which their corners run clockwise. A mesh may be rebuilt every frame.
class Mesh {
public:
    struct Data {
        std::vector<MeshVertex> vertices;
        std::vector<uint32_t> indices;
    };

    explicit Mesh(std::string name = {}) : _name(std::move(name)) {}
    explicit Mesh(Data data);

    const std::string& Name() const { return _name; }
    const std::vector<MeshVertex>& Vertices() const { return _data.vertices; }
    const std::vector<uint32_t>& Indices() const { return _data.indices; }
    bool IsEmpty() const { return _data.indices.empty(); }
    const Bounds& GetBounds() const { return _bounds; }
    const Revision& Version() const { return _revision; }

    void Clear();
    // Replaces the mesh with white triangles, three indices each. Throws on an index out of range.
    void SetTriangles(std::span<const Vec3> positions, std::span<const int> indices);
    void RecalculateNormals();
    // Gives every triangle corners of its own, so that it is shaded flat.
    void MakeFaceted();

private:
    void NoteChange();

    std::string _name;
    Data _data;
    Bounds _bounds;
    Revision _revision;
};

} // namespace quietus
