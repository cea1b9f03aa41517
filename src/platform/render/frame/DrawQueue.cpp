#include "platform/render/frame/DrawQueue.h"

#include "platform/render/geometry/Mesh.h"

#include <algorithm>
#include <tuple>

namespace quietus {
namespace {

using Batch = DrawQueue::Batch;

glm::mat3x4 AffineRows(const Mat4& matrix) {
    return {glm::transpose(matrix)};
}

DrawQueue::Instance InstanceAt(const Pose& pose, Vec4 tint, float planeHeight = 0.f) {
    return {AffineRows(pose.toWorld), tint, pose.stretch, planeHeight};
}

// A batch with no instances yet.
Batch BatchFor(const Mesh& mesh, const Pose& pose, const MaterialStyle& style = {},
               const PropertyBlock& properties = {}) {
    Batch batch{&mesh, style, properties, glm::determinant(glm::mat3(pose.toWorld)) < 0.f, {}, {}};
    for (const Mat4& bone : pose.bones)
        batch.bones.push_back(AffineRows(bone));
    return batch;
}

void MergeInto(std::vector<Batch>& pass, Batch batch, const DrawQueue::Instance& instance) {
    auto match = std::ranges::find_if(pass, [&](const Batch& other) {
        return other.mesh == batch.mesh && batch.bones.empty() && other.bones.empty() &&
               other.isMirrored == batch.isMirrored && other.style == batch.style &&
               other.properties == batch.properties;
    });
    if (match == pass.end())
        match = pass.insert(match, std::move(batch));
    match->instances.push_back(instance);
}

} // namespace

void DrawQueue::AddMesh(const Mesh& mesh, const Pose& pose, const MaterialStyle& style, PropertyBlock properties,
                        bool isFigure) {
    constexpr float kOpaqueAlpha = 0.99f;
    const Instance instance = InstanceAt(pose, properties.GetVector(ShaderProperty::BaseColor));
    if (mesh.IsEmpty() || instance.tint.w <= 0.f)
        return;
    // The colour travels with the instance, so it must not keep batches apart.
    properties.SetVector(ShaderProperty::BaseColor, Vec4(1.f));
    Batch batch = BatchFor(mesh, pose, style, properties);
    if (style.blend == Blend::Opaque && instance.tint.w >= kOpaqueAlpha && !style.isOnTop) {
        MergeInto(isFigure ? figures : scenery, std::move(batch), instance);
        return;
    }
    batch.instances.push_back(instance);
    layers.push_back({style.queue, view.DepthOf(pose.toWorld[3]), style.isOnTop, std::move(batch), 0, 0});
}

void DrawQueue::AddShadow(const Mesh& mesh, const Pose& pose, float planeHeight) {
    if (atmosphere.hasGround && !mesh.IsEmpty())
        MergeInto(shadows, BatchFor(mesh, pose), InstanceAt(pose, Vec4(1.f), planeHeight));
}

void DrawQueue::AddOutline(const Mesh& mesh, const Pose& pose, const OutlineLook& look) {
    if (mesh.IsEmpty())
        return;
    outlines.push_back({BatchFor(mesh, pose), look});
    outlines.back().batch.instances.push_back(InstanceAt(pose, Vec4(1.f)));
}

void DrawQueue::EndFlatLayer(const MaterialStyle& style, Vec3 centre) {
    const auto end = static_cast<uint32_t>(flat.Indices().size());
    if (end > _layeredIndices)
        layers.push_back({style.queue, view.DepthOf(centre), style.isOnTop, std::nullopt, _layeredIndices, end});
    _layeredIndices = end;
}

void DrawQueue::Sort() {
    // Floors go last: by then the depth test spares much of their shading.
    std::ranges::stable_partition(scenery, [](const Batch& batch) { return batch.style.role != SceneryRole::Floor; });
    std::ranges::stable_sort(layers, {},
                             [](const Layer& layer) { return std::tuple(layer.isOnTop, layer.queue, -layer.depth); });
}

Extent DrawQueue::WithShadow(Extent extent) const {
    if (extent.IsEmpty() || extent.max.y <= 0.f || !atmosphere.hasGround)
        return extent;
    const Vec3 cast = atmosphere.toLight * (-extent.max.y / std::max(atmosphere.toLight.y, 0.3f));
    extent.Include(extent.max + cast);
    extent.Include(Vec3(extent.min.x, extent.max.y, extent.min.z) + cast);
    return extent;
}

} // namespace quietus
