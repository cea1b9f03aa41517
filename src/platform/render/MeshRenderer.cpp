/*
 * Submits a mesh made by code, or a model posed by its bones, to a DrawQueue. For a model, Submit
 * works out the bounds, records a wall's footprint, culls, and then hands one pose to the shadow,
 * the outline and the meshes, so that they line up. Bones are looked up by name on first use and
 * cached in the order of the model's own list, so one index serves its names, bounds and nodes.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/content/Describe.h"
#include "platform/object/Log.h"
#include "platform/render/Outline.h"
#include "platform/render/frame/DrawQueue.h"
#include "platform/render/frame/Enabled.h"
#include "platform/render/geometry/Model.h"

namespace quietus {
namespace {

// Heights are compared with this directly, so the floor is taken to be at y = 0.
constexpr float kLowestShadowCaster = 0.12f; // world units above the floor
constexpr float kThinnestStretch = 0.25f;    // below this a stretched model is squashed, or its bevels would cross

// Takes the scale out of the matrix and into the stretch.
Pose StretchedPose(const Mat4& toWorld, const Bounds& model) {
    Pose pose{toWorld};
    for (int axis = 0; axis < 3; ++axis) {
        // At scale 3, a model 2 long gets a stretch of (3 - 1) * 2 / 2 = 2, which takes its
        // half-length from 1 to 3. At 0.1 the limit applies: the stretch is -0.75, leaving 0.25,
        // and the axis keeps a length of 0.4, which gives the right 0.1. The limit also prevents
        // division by zero.
        const float scale = std::max(Length(Vec3(toWorld[axis])), kThinnestStretch);
        pose.toWorld[axis] /= scale;
        pose.stretch[axis] = (scale - 1.f) * model.Size()[axis] / 2.f;
    }
    return pose;
}

// Flattens the model's box onto the floor. The flattened x and z axes still carry the node's
// scale, so a wall 4 wide at scale 2 gets a half-width of 4.
CornerShade::Footprint FootprintOf(const Mat4& toWorld, const Bounds& model) {
    const Vec3 centre = toWorld * Vec4(model.Center(), 1.f);
    const Vec2 across(toWorld[0].x, toWorld[0].z);
    const Vec2 along(toWorld[2].x, toWorld[2].z);
    return {{centre.x, centre.z},
            Vec2(Length(across) * model.Size().x, Length(along) * model.Size().z) / 2.f,
            Normalized(across)};
}

} // namespace

MeshRenderer::MeshRenderer() = default;
MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::Describe(FieldVisitor& fields) {
    Renderer::Describe(fields);
    DESCRIBE(fields, _model, _castsShadow, _hidesOutlines);
    fields.MayBeEmpty(_model);
    fields.NeedsThat([this](const Node& own) { return MissingBone(own); });
}

// Describes the first missing bone, or returns nullopt when none is missing. It searches from the
// node it is given and leaves the cached bones alone. An empty name stands for the renderer's own
// node and needs no search.
std::optional<std::string> MeshRenderer::MissingBone(const Node& own) const {
    for (const std::string& name : _model ? _model->BoneNames() : std::vector<std::string>{}) {
        if (!name.empty() && !own.Find("#" + name)) {
            const std::string& model = _model->AssetName();
            return fmt::format("a node named \"{}\" below it, a bone of its model{}", name,
                               model.empty() ? "" : fmt::format(" \"{}\"", model));
        }
    }
    return std::nullopt;
}

void MeshRenderer::OnCreate() {
    Bones(); // reports a missing one now, whether or not anything is ever drawn
}

void MeshRenderer::SetModel(const Ref<Model>& model) {
    _model = model;
    // A created mesh would go on being drawn in place of the new model, and Bones searches again
    // only once its list is empty.
    _mesh.reset();
    _bones.clear();
    Bones();
}

Mesh& MeshRenderer::CreateMesh(std::string name) {
    // A second call destroys the first mesh, so references to that one end here.
    _mesh = std::make_unique<Mesh>(std::move(name));
    return *_mesh;
}

int MeshRenderer::MaterialCount() const {
    // SetMaterial sizes its list by this, so a model's slots count even before they have materials
    // of their own.
    return std::max(Renderer::MaterialCount(), _model ? _model->SlotCount() : 1);
}

const std::vector<Ref<Node>>& MeshRenderer::Bones() const {
    if (_bones.empty() && _model) {
        for (const std::string& name : _model->BoneNames()) {
            // A missing bone keeps its place as a null, or the bones after it would take the wrong
            // bounds and matrices. Whoever reads the list must check for null.
            _bones.push_back(name.empty() ? Ref<Node>(GetNode()) : GetNode().Find("#" + name));
            if (!_bones.back()) {
                Log::Error("{} has no bone named \"{}\"", GetNode().Path(), name);
            }
        }
    }
    return _bones;
}

Bounds MeshRenderer::WorldBounds() const {
    const Vec3 position = Position();
    if (_boundsFromNode) {
        // The box follows the node's position only; turning or scaling the node does not change
        // it.
        return {_boundsFromNode->min + position, _boundsFromNode->max + position};
    }
    if (_mesh) {
        return _mesh->GetBounds().Transformed(GetNode().WorldMatrix());
    }
    std::optional<Bounds> whole;
    for (size_t bone = 0; _model && bone < Bones().size(); ++bone) {
        // Bones without bounds or without a node add nothing. If none is left, the result is a
        // single point at the node's position.
        if (const std::optional<Bounds>& local = _model->BoneBounds()[bone]; local && _bones[bone]) {
            const Bounds placed = local->Transformed(_bones[bone]->WorldMatrix());
            whole = whole ? whole->Including(placed) : placed;
        }
    }
    return whole.value_or(Bounds{position, position});
}

void MeshRenderer::SetWorldBounds(const Bounds& bounds) {
    _boundsFromNode = Bounds{bounds.min - Position(), bounds.max - Position()};
}

void MeshRenderer::Submit(DrawQueue& queue) const {
    const Bounds bounds = WorldBounds();
    // A mesh made by code is drawn without shadow, outline or levels of detail. With neither mesh
    // nor model there is nothing to draw.
    if (_mesh || !_model) {
        if (_mesh && queue.view.Sees(bounds)) {
            queue.AddMesh(*_mesh, {GetNode().WorldMatrix()}, SharedMaterial().Style(), PropertiesFor(0));
        }
        return;
    }
    const std::optional<Bounds>& ownBounds = _model->BoneBounds().front();
    // The box must cross the limit: a wall from 0 to 3 counts, a beam from 2 to 3 does not.
    const bool standsOnFloor = bounds.min.y < kLowestShadowCaster && bounds.max.y > kLowestShadowCaster;
    if (SharedMaterial().Style().role == SceneryRole::Wall && standsOnFloor && ownBounds) {
        // This comes before culling, so a wall out of view still leaves its footprint.
        queue.walls.push_back(FootprintOf(GetNode().WorldMatrix(), *ownBounds));
    }
    // A shadow can reach into view from a model outside it, so the two are tested together first
    // and the model alone later.
    if (!queue.view.Sees(queue.WithShadow(bounds))) {
        return;
    }
    std::vector<Mat4> boneMatrices;
    const Pose pose = CurrentPose(boneMatrices);
    if (HasShadow(bounds)) {
        queue.AddShadow(_model->Silhouette(), pose, PropertiesFor(0).GetFloat(ShaderProperty::PlaneHeight));
    }
    if (queue.view.Sees(bounds)) {
        SubmitModel(queue, pose, bounds);
    }
}

Pose MeshRenderer::CurrentPose(std::vector<Mat4>& boneMatrices) const {
    const Mat4& toWorld = GetNode().WorldMatrix();
    // A model with one bone is posed by this node's matrix and leaves the list of matrices empty.
    // Only such a model can stretch.
    if (Bones().size() == 1) {
        return _model->Stretches() ? StretchedPose(toWorld, *_model->BoneBounds().front()) : Pose{toWorld};
    }
    // A bone that is switched off, or gone, takes its pieces with it.
    for (const Ref<Node>& bone : _bones) {
        // A zero matrix collapses the bone's vertices to a point and keeps later bones at their
        // index.
        boneMatrices.push_back(bone && bone->IsActive() ? bone->WorldMatrix() : Mat4(0.f));
    }
    return {toWorld, Vec3(0.f), boneMatrices};
}

void MeshRenderer::SubmitModel(DrawQueue& queue, const Pose& pose, const Bounds& bounds) const {
    const bool isSolid = SharedMaterial().Style().blend == Blend::Opaque;
    const Outline* outline = isSolid ? FindOutline() : nullptr;
    // An outlined model counts as a figure even if it is set to hide outlines, so it never becomes
    // an occluder. See-through models get neither outline nor occluder.
    const bool isFigure = outline || !_hidesOutlines;
    if (outline) {
        queue.AddOutline(_model->Silhouette(), pose, outline->Look(), bounds);
    } else if (isSolid && !isFigure) {
        queue.AddOccluder(bounds);
    }
    const std::vector<Mesh>& meshes = _model->Meshes(queue.DetailFor(pose, bounds.Center()));
    for (int slot = 0; slot < std::ssize(meshes); ++slot) {
        queue.AddMesh(meshes[slot], pose, SharedMaterial(slot).Style(), PropertiesFor(slot), isFigure);
    }
}

bool MeshRenderer::HasShadow(const Bounds& bounds) const {
    constexpr float kFaintestCaster = 0.5f; // alpha
    const Material& material = SharedMaterial();
    const MaterialStyle& style = material.Style();
    // The two alphas multiply: 0.8 from the material and 0.6 from the renderer give 0.48, too
    // faint for a shadow.
    return _castsShadow && bounds.max.y > kLowestShadowCaster && style.shading == Shading::Lit &&
           style.blend == Blend::Opaque && style.role != SceneryRole::Floor &&
           material.Tint().a * Tint().a > kFaintestCaster;
}

const Outline* MeshRenderer::FindOutline() const {
    // When several outlines cover this node, the first in the enabled list wins, not the nearest.
    for (const Outline* outline : Enabled<Outline>::All()) {
        if (GetNode().IsInside(outline->GetNode())) {
            return outline;
        }
    }
    return nullptr;
}

} // namespace quietus
