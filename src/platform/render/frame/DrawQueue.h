#pragma once

#include "platform/render/flat/DrawList.h"
#include "platform/render/frame/CornerShade.h"
#include "platform/render/frame/View.h"
#include "platform/render/geometry/Primitives.h"
#include "platform/render/material/MaterialStyle.h"
#include "platform/render/material/PropertyBlock.h"

#include <optional>
#include <span>
#include <vector>

namespace quietus {

// The light and air of one picture.
struct Atmosphere {
    static constexpr float kNoFog = -10000.f;

    // Lit from over the viewer's left shoulder, with no floor and no fog.
    static Atmosphere Studio(const View& view);

    Color background = Color::Clear();
    std::optional<Color> backgroundTop;
    Vec3 toLight{0.f, 1.f, 0.f};
    Vec3 lightColor{1.f};
    float fogHeight = kNoFog;
    bool hasGround = false; // things darken as they near y = 0
    float time = 0.f;       // seconds, for patterns that move
};

// Where a mesh is drawn.
struct Pose {
    Mat4 toWorld{1.f};
    Vec3 stretch{0.f};           // how far each half of the mesh moves outward, which resizes it but not its bevels
    std::span<const Mat4> bones; // in place of `toWorld`, when not empty
};

struct OutlineLook {
    Color color;
    Color fill;
    float thickness = 0.f; // world units
    bool isOnlyWhereHidden = true;
};

// Everything that one picture shows, sorted into passes and merged into as few draw calls as it allows. Renderers
// fill it; it knows nothing of GL.
class DrawQueue {
public:
    // As the vertex shader reads it.
    struct Instance {
        glm::mat3x4 rows;
        Vec4 tint;
        Vec3 stretch;
        float planeHeight;
    };

    // One draw call: copies of a mesh that differ only in place and colour.
    struct Batch {
        const Mesh* mesh = nullptr;
        MaterialStyle style;
        PropertyBlock properties;
        bool isMirrored = false;
        std::vector<Instance> instances;
        std::vector<glm::mat3x4> bones;
    };

    struct OutlineBatch {
        Batch batch;
        OutlineLook look;
        Bounds bounds;
    };

    // A see-through mesh, or a stretch of the flat triangles.
    struct Layer {
        int queue = 0;
        float depth = 0.f;
        bool isOnTop = false;
        std::optional<Batch> batch;
        uint32_t firstIndex = 0;
        uint32_t endIndex = 0;
    };

    DrawQueue(const View& picture, const Atmosphere& air) : view(picture), atmosphere(air) {}

    // A figure, such as anything outlined, hides nobody's outline, its own least of all.
    void AddMesh(const Mesh& mesh, const Pose& pose, const MaterialStyle& style, PropertyBlock properties,
                 bool isFigure = false);
    void AddShadow(const Mesh& mesh, const Pose& pose, float planeHeight);
    void AddOutline(const Mesh& mesh, const Pose& pose, const OutlineLook& look, const Bounds& bounds);
    // Notes something solid. An outline that shows only where hidden is dropped when nothing stands before it.
    void AddOccluder(const Bounds& bounds);
    // Makes a layer of what has been added to `flat` since the last call.
    void EndFlatLayer(const MaterialStyle& style, Vec3 centre);
    // Puts the passes in drawing order.
    void Sort();

    // Fine for what is seen from close by.
    Detail DetailFor(const Pose& pose, const Vec3& centre) const;
    // Widens bounds to take in their shadow.
    Bounds WithShadow(Bounds bounds) const;

    const View view;
    const Atmosphere atmosphere;

    std::vector<Batch> scenery;
    std::vector<Batch> shadows;
    std::vector<OutlineBatch> outlines;
    std::vector<Batch> figures;
    std::vector<Layer> layers;
    DrawList flat;
    std::vector<CornerShade::Footprint> walls; // all of them, seen or not

private:
    bool IsPartlyHidden(const Bounds& bounds) const;

    std::vector<Bounds> _occluders;
    uint32_t _layeredIndices = 0;
};

} // namespace quietus
