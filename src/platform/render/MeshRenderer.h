#pragma once

#include "platform/math/Shapes.h"
#include "platform/render/Renderer.h"

#include <optional>
#include <string>

namespace quietus {

class Mesh;
class Model;
class Outline;
struct Pose;

// Draws an authored model, or a mesh made by code, with its shadow and outline.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer();
    ~MeshRenderer() override;

    void Describe(FieldVisitor& fields) override;

    const Ref<Model>& GetModel() const { return _model; }
    // Its bones are looked for by name, nearest first, so any model of the same skeleton fits.
    void SetModel(const Ref<Model>& model);

    // Starts an empty mesh for code to fill, drawn in place of the model.
    Mesh& CreateMesh(std::string name = {});
    // Null until one is created.
    Mesh* GetMesh() const { return _mesh.get(); }

    Bounds WorldBounds() const;
    // What is tested against the view in place of the true bounds. It moves along with the node.
    void SetWorldBounds(const Bounds& bounds);

    void SetCastsShadow(bool castsShadow) { _castsShadow = castsShadow; }

    int MaterialCount() const override;
    void Submit(DrawQueue& queue) const override;

private:
    void OnCreate() override;

    const std::vector<Ref<Node>>& Bones() const;
    std::optional<std::string> MissingBone(const Node& own) const;
    Pose CurrentPose(std::vector<Mat4>& boneMatrices) const;
    void SubmitModel(DrawQueue& queue, const Pose& pose, const Bounds& bounds) const;
    bool HasShadow(const Bounds& bounds) const;
    const Outline* FindOutline() const;

    Ref<Model> _model;
    bool _castsShadow = true;
    bool _hidesOutlines = true; // false for a character, who is no cover for another, outlined or not

    std::unique_ptr<Mesh> _mesh;
    std::optional<Bounds> _boundsFromNode;
    mutable std::vector<Ref<Node>> _bones;
};

} // namespace quietus
