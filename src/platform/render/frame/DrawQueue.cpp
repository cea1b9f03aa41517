/*
 * Sorts what a picture shows into passes while it is being filled. Opaque meshes and shadows merge
 * into instanced batches; see-through meshes and flat triangles become layers that keep a depth
 * for sorting. Outlines are kept apart, each with its own look and bounds. `Sort` comes last,
 * since it needs every occluder and layer to be known.
 */
#include "platform/render/frame/DrawQueue.h"

#include "platform/render/geometry/Mesh.h"

#include <algorithm>
#include <tuple>

namespace quietus {
namespace {

using Batch = DrawQueue::Batch;

// Transposing turns rows into columns, and the narrower type drops the fourth, which is (0, 0, 0,
// 1) for an affine matrix.
glm::mat3x4 AffineRows(const Mat4& matrix) {
    return {glm::transpose(matrix)};
}

DrawQueue::Instance InstanceAt(const Pose& pose, Vec4 tint, float planeHeight = 0.f) {
    return {AffineRows(pose.toWorld), tint, pose.stretch, planeHeight};
}

// A batch with no instances yet.
Batch BatchFor(const Mesh& mesh, const Pose& pose, const MaterialStyle& style = {},
               const PropertyBlock& properties = {}) {
    // A negative determinant, as from a scale of (-1, 1, 1), means that the winding of the
    // triangles is reversed. The batch keeps a pointer, so the mesh must outlive it.
    Batch batch{&mesh, style, properties, glm::determinant(glm::mat3(pose.toWorld)) < 0.f, {}, {}};
    for (const Mat4& bone : pose.bones) {
        batch.bones.push_back(AffineRows(bone));
    }
    return batch;
}

// Bones belong to a whole batch, so a mesh that has them never shares one. Mirrored and unmirrored
// copies stay apart as well.
void MergeInto(std::vector<Batch>& pass, Batch batch, const DrawQueue::Instance& instance) {
    auto match = std::ranges::find_if(pass, [&](const Batch& other) {
        return other.mesh == batch.mesh && batch.bones.empty() && other.bones.empty() &&
               other.isMirrored == batch.isMirrored && other.style == batch.style &&
               other.properties == batch.properties;
    });
    if (match == pass.end()) {
        match = pass.insert(match, std::move(batch));
    }
    match->instances.push_back(instance);
}

} // namespace

Atmosphere Atmosphere::Studio(const View& view) {
    return {.toLight = Normalized(view.Up() * 0.65f - view.Right() * 0.45f - view.Forward() * 0.7f),
            .lightColor = Vec3(1.06f)};
}

void DrawQueue::AddMesh(const Mesh& mesh, const Pose& pose, const MaterialStyle& style, PropertyBlock properties,
                        bool isFigure) {
    constexpr float kOpaqueAlpha = 0.99f;
    const Instance instance = InstanceAt(pose, properties.GetVector(ShaderProperty::BaseColor));
    if (mesh.IsEmpty() || instance.tint.w <= 0.f) {
        return;
    }
    // The colour travels with the instance, so it must not keep batches apart.
    properties.SetVector(ShaderProperty::BaseColor, Vec4(1.f));
    Batch batch = BatchFor(mesh, pose, style, properties);
    // An opaque style with a tint faded to 0.5 still becomes a layer, because it needs sorting by
    // depth.
    if (style.blend == Blend::Opaque && instance.tint.w >= kOpaqueAlpha && !style.isOnTop) {
        MergeInto(isFigure ? figures : scenery, std::move(batch), instance);
        return;
    }
    batch.instances.push_back(instance);
    layers.push_back({style.queue, view.DepthOf(pose.toWorld[3]), style.isOnTop, std::move(batch), 0, 0});
}

void DrawQueue::AddShadow(const Mesh& mesh, const Pose& pose, float planeHeight) {
    if (atmosphere.hasGround && !mesh.IsEmpty()) {
        // The default style and properties let shadows of one mesh merge whatever its materials
        // are.
        MergeInto(shadows, BatchFor(mesh, pose), InstanceAt(pose, Vec4(1.f), planeHeight));
    }
}

void DrawQueue::AddOutline(const Mesh& mesh, const Pose& pose, const OutlineLook& look, const Bounds& bounds) {
    if (mesh.IsEmpty()) {
        return;
    }
    outlines.push_back({BatchFor(mesh, pose), look, bounds});
    outlines.back().batch.instances.push_back(InstanceAt(pose, Vec4(1.f)));
}

void DrawQueue::AddOccluder(const Bounds& bounds) {
    constexpr float kAnkleHeight = 0.15f;
    // Things no higher than this are ignored as cover.
    if (bounds.max.y > kAnkleHeight) {
        _occluders.push_back(bounds);
    }
}

bool DrawQueue::IsPartlyHidden(const Bounds& bounds) const {
    const Vec3 toEye = view.Eye() - WithY(bounds.Center(), bounds.min.y);
    return std::ranges::any_of(_occluders, [&](const Bounds& occluder) {
        // The figure, swept toward the eye until its feet are as high as the top of the occluder.
        const Vec3 sweep = toEye * InverseLerp(bounds.min.y, view.Eye().y, occluder.max.y);
        // One box around both ends of the sweep is larger than the sweep itself, so a near miss
        // can count as hidden.
        const Bounds swept = bounds.Including({bounds.min + sweep, bounds.max + sweep});
        return glm::all(glm::lessThan(swept.min, occluder.max)) && glm::all(glm::lessThan(occluder.min, swept.max));
    });
}

Detail DrawQueue::DetailFor(const Pose& pose, const Vec3& centre) const {
    constexpr float kCloseUpHalfHeight = 3.f; // of the picture, in the model's own units
    const float scale = Length(Vec3(pose.toWorld[0]));
    // At unit scale, a 60 degree lens reaches this limit at a depth of about 5.2; doubling the
    // scale doubles that depth.
    return view.HalfHeightAt(view.DepthOf(centre)) < kCloseUpHalfHeight * scale ? Detail::Fine : Detail::Normal;
}

// `_layeredIndices` marks where the previous layer ended, so `flat` must only grow while the queue
// is filled. A layer may span several runs, and a run may continue across two layers.
void DrawQueue::EndFlatLayer(const MaterialStyle& style, Vec3 centre) {
    const auto end = static_cast<uint32_t>(flat.Indices().size());
    if (end > _layeredIndices) {
        layers.push_back({style.queue, view.DepthOf(centre), style.isOnTop, std::nullopt, _layeredIndices, end});
    }
    _layeredIndices = end;
}

void DrawQueue::Sort() {
    std::erase_if(outlines, [this](const OutlineBatch& outline) {
        return outline.look.isOnlyWhereHidden && !IsPartlyHidden(outline.bounds);
    });
    // Floors go last: by then the depth test spares much of their shading.
    std::ranges::stable_partition(scenery, [](const Batch& batch) { return batch.style.role != SceneryRole::Floor; });
    // What is on top comes last, then lower queues go first, and within a queue the farthest, so
    // that nearer layers blend over it. Ties keep the order of adding.
    std::ranges::stable_sort(layers, {},
                             [](const Layer& layer) { return std::tuple(layer.isOnTop, layer.queue, -layer.depth); });
}

Bounds DrawQueue::WithShadow(Bounds bounds) const {
    if (bounds.max.y <= 0.f || !atmosphere.hasGround) {
        return bounds;
    }
    // Slides the top down to y = 0: with light toward (0.6, 0.8, 0) and a top at 2, the cast is
    // (-1.5, -2, 0). The floor of 0.3 limits how far a low light can stretch it.
    const Vec3 cast = atmosphere.toLight * (-bounds.max.y / std::max(atmosphere.toLight.y, 0.3f));
    // Two opposite corners of the top are enough to bound its whole shadow.
    return bounds.Including(bounds.max + cast).Including(WithY(bounds.min, bounds.max.y) + cast);
}

} // namespace quietus
