#pragma once

#include "platform/content/Asset.h"
#include "platform/render/geometry/ModelPiece.h"

#include <array>

namespace quietus {

// A thing built from coloured primitives (docs/art.md). Its pieces are merged into one mesh for each material slot the
// first time it is drawn at each detail. A piece may be fixed to a bone, a node that the renderer finds by name.
class Model final : public Asset {
public:
    static constexpr int kMaxBones = 32;
    // At the finest detail, where there are the most. Vertices are at most three times as many.
    static constexpr std::size_t kMostTriangles = 1'000'000;

    void Describe(FieldVisitor& fields) override;

    // The node's scale is then the model's size, and leaves its bevels as they are.
    bool Stretches() const { return _stretch; }
    int SlotCount() const { return _slotCount; }
    // The first is empty and stands for the renderer's own node.
    const std::vector<std::string>& BoneNames() const { return _boneNames; }

    // One for each slot.
    const std::vector<Mesh>& Meshes(Detail detail) const;
    // The whole model, coarse and without its small pieces: for shadows and outlines.
    const Mesh& Silhouette() const { return Meshes(Detail::Coarse).front(); }
    // Around each bone's pieces, in that bone's space; none for a bone without any.
    const std::vector<std::optional<Bounds>>& BoneBounds() const;

private:
    struct PlacedShape {
        const ModelPiece* piece;
        Mat4 matrix;
        PieceFinish finish;
        int bone = 0;
    };

    void OnLoaded() override;
    void RequireFewEnoughTriangles() const;
    static std::vector<PlacedShape> Expand(const ModelPiece& piece, const PieceFinish& outer, int depth);
    static void Merge(const PlacedShape& shape, Detail detail, Mesh::Data& into);

    ModelPiece _root;
    bool _stretch = false;

    std::vector<PlacedShape> _shapes;
    std::vector<std::string> _boneNames{""};
    int _slotCount = 1;
    mutable std::array<std::vector<Mesh>, kDetailCount> _meshes;
    mutable std::vector<std::optional<Bounds>> _boneBounds;
};

} // namespace quietus
