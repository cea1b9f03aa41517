/*
 * Turns an authored tree of pieces into a flat list of placed shapes, and that list into merged
 * meshes on demand. Loading runs once and must come first: it expands the tree, numbers the bones,
 * counts the slots and refuses a model that is too large. After that, drawing code reads the
 * meshes of one detail at a time, built on first request by merging the shapes into one vertex
 * list per slot. The bone bounds are derived in turn from the Normal meshes. Both results are kept
 * in mutable members, where an empty vector means "not built yet".
 */
#include "platform/render/geometry/Model.h"

#include "platform/content/Describe.h"
#include "platform/render/flat/DrawList.h"

#include <fmt/core.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <map>

namespace quietus {
namespace {

// Used when neither a piece nor a group around it sets a gloss.
constexpr float kUsualGloss = 0.2f;

// "ArmL" and "ArmR" change places in a mirror.
std::string OppositeBone(std::string bone) {
    // A name with neither ending, the empty one included, comes back unchanged.
    if (bone.ends_with('L') || bone.ends_with('R')) {
        bone.back() = bone.back() == 'L' ? 'R' : 'L';
    }
    return bone;
}

// Specks, threads and decals add triangles to a shadow but nothing to its shape.
bool ShapesTheSilhouette(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    // A placed box of 0.2 x 0.2 x 0.1 passes, with a face of 0.04 and a thinnest side of 0.1. A
    // sheet of 1 x 1 x 0.02 fails on its thickness.
    const float largestFace = std::max({size.x * size.y, size.y * size.z, size.z * size.x});
    return largestFace > 0.03f && std::min({size.x, size.y, size.z}) > 0.025f;
}

} // namespace

void Model::Describe(FieldVisitor& fields) {
    _root.Describe(fields);
    DESCRIBE(fields, _stretch);
}

void Model::OnLoaded() {
    // The root has its fields described directly rather than going through ModelPiece::Read, which
    // would validate them, so they are checked here before Expand relies on them.
    _root.Validate();
    _shapes = Expand(_root, {}, 0);
    for (PlacedShape& shape : _shapes) {
        const std::string bone = shape.finish.bone.value_or("");
        // A name not found yields the list's size, which is the very index that push_back then
        // gives it. A shape without a bone finds the empty name at 0.
        shape.bone = static_cast<int>(std::ranges::find(_boneNames, bone) - _boneNames.begin());
        if (shape.bone == std::ssize(_boneNames)) {
            _boneNames.push_back(bone);
        }
        // The highest slot decides the count: shapes in slots 0 and 3 give four slots, and 1 and 2
        // get empty meshes.
        _slotCount = std::max(_slotCount, shape.finish.slot.value_or(0) + 1);
    }
    if (std::ssize(_boneNames) > kMaxBones) {
        throw std::invalid_argument("it has too many bones");
    }
    RequireFewEnoughTriangles();
}

// Counted before any of it is built: counts that are each sane can still multiply into more than memory holds.
void Model::RequireFewEnoughTriangles() const {
    // Copies of a piece share one count. The bevel is part of the key because the same included
    // piece can inherit a different one in each place.
    std::map<std::pair<const ModelPiece*, std::optional<float>>, std::size_t> ofEachPiece;
    std::size_t triangles = 0;
    for (const PlacedShape& shape : _shapes) {
        const auto [piece, isNew] = ofEachPiece.try_emplace({shape.piece, shape.finish.bevel});
        if (isNew) {
            piece->second = shape.piece->MostTriangles(Detail::Fine, shape.finish.bevel);
        }
        triangles += piece->second;
    }
    if (triangles > kMostTriangles) {
        throw std::invalid_argument(
            fmt::format("a model has at most {} triangles at its finest, not {}", kMostTriangles, triangles));
    }
}

// Returns a piece's shapes in the space of whatever holds it: gathers its own shape or its
// contents, copies them to each placement, then doubles the list for each mirror axis. The results
// point into the authored tree, so pieces must not move afterwards.
std::vector<Model::PlacedShape> Model::Expand(const ModelPiece& piece, const PieceFinish& outer, int depth) {
    // Counts that are each sane can still multiply through a few groups into millions of triangles.
    constexpr std::size_t kMostShapes = 4096;
    if (depth > Content::kDeepestNesting) {
        throw std::invalid_argument(fmt::format("its pieces and includes nest more than {} deep: it may include itself",
                                                Content::kDeepestNesting));
    }
    const PieceFinish finish = piece.finish.Within(outer);
    std::vector<PlacedShape> one;
    if (piece.ShapeCount() > 0) {
        one.push_back({&piece, Mat4(1.f), finish});
    }
    if (piece.include) {
        one = Expand(piece.include->_root, finish, depth + 1);
    }
    for (const ModelPiece& inner : piece.pieces) {
        std::ranges::move(Expand(inner, finish, depth + 1), std::back_inserter(one));
    }

    const std::vector<Mat4> placements = piece.Placements();
    // The product is taken before the shift, and each mirror axis doubles it: 6 placements of 4
    // shapes with "xz" give 24 << 2 = 96. Checking here refuses a huge list before it is filled.
    const std::size_t count = placements.size() * one.size() << piece.mirror.size();
    if (count > kMostShapes) {
        throw std::invalid_argument(fmt::format("a model places at most {} shapes, not {}", kMostShapes, count));
    }
    std::vector<PlacedShape> all;
    for (const Mat4& placement : placements) {
        for (const PlacedShape& shape : one) {
            // The placement goes on the left because the shape's matrix already leads into this
            // piece's space. The bone stays 0 until OnLoaded numbers it.
            all.push_back({shape.piece, placement * shape.matrix, shape.finish});
        }
    }
    for (const char axis : piece.mirror) {
        Mat4 flip(1.f);
        // Picks the diagonal entry 0, 1 or 2 for x, y or z; Validate has ruled out other letters.
        flip[axis - 'x'][axis - 'x'] = -1.f;
        // Walks a copy because the loop appends to the list itself. With "xz" the second pass also
        // mirrors what the first one added, so one shape becomes four.
        for (PlacedShape shape : std::vector(all)) {
            shape.matrix = flip * shape.matrix;
            if (axis == 'x' && shape.finish.bone) {
                shape.finish.bone = OppositeBone(*shape.finish.bone);
            }
            all.push_back(std::move(shape));
        }
    }
    return all;
}

const std::vector<Mesh>& Model::Meshes(Detail detail) const {
    std::vector<Mesh>& meshes = _meshes[static_cast<size_t>(detail)];
    // There is at least one slot, so a built detail is never empty, even if its meshes have no
    // triangles.
    if (meshes.empty()) {
        // Coarse puts every slot into a single mesh, which lets Silhouette take the front one as
        // the whole model.
        const bool isWhole = detail == Detail::Coarse;
        std::vector<Mesh::Data> slots(isWhole ? 1 : _slotCount);
        for (const PlacedShape& shape : _shapes) {
            Merge(shape, detail, slots[isWhole ? 0 : shape.finish.slot.value_or(0)]);
        }
        for (Mesh::Data& slot : slots) {
            meshes.emplace_back(std::move(slot));
        }
    }
    return meshes;
}

void Model::Merge(const PlacedShape& shape, Detail detail, Mesh::Data& into) {
    const PieceFinish& finish = shape.finish;
    const Mesh mesh = shape.piece->BuildShape(detail, finish.bevel);
    const Bounds placed = mesh.GetBounds().Transformed(shape.matrix);
    // An authored shadow setting wins either way; the size test decides only when there is none.
    if (detail == Detail::Coarse && !finish.shadow.value_or(ShapesTheSilhouette(placed))) {
        return;
    }
    const Color bottom = finish.color.value_or(Color::White());
    const Rgba8 sheen = ToRgba8({finish.glow.value_or(0.f), finish.gloss.value_or(kUsualGloss), 0.f, 0.f});
    // The inverse transpose keeps normals square to their surface under uneven scaling. Its
    // determinant has the same sign as the matrix's, so it also tells whether the shape is
    // mirrored; two flips cancel out.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(shape.matrix));
    const bool isMirrored = glm::determinant(normalMatrix) < 0.f;

    // Only the vertices that triangles use are kept.
    constexpr uint32_t kUnplaced = ~0U;
    std::vector<uint32_t> newIndices(mesh.Vertices().size(), kUnplaced);
    const auto place = [&](uint32_t index) {
        if (newIndices[index] == kUnplaced) {
            newIndices[index] = static_cast<uint32_t>(into.vertices.size());
            const MeshVertex& vertex = mesh.Vertices()[index];
            const Vec3 position = shape.matrix * Vec4(vertex.position, 1.f);
            // The shade follows height in the model rather than the shape's own axis, so a tilted
            // or flipped piece still has `color` at its bottom.
            const Color color =
                Lerp(bottom, finish.colorTop.value_or(bottom), InverseLerp(placed.min.y, placed.max.y, position.y));
            into.vertices.push_back({position, Normalized(normalMatrix * vertex.normal),
                                     ToRgba8({color.r, color.g, color.b, color.a}), sheen[0], sheen[1],
                                     static_cast<uint8_t>(shape.bone)});
        }
        into.indices.push_back(newIndices[index]);
    };
    const std::vector<uint32_t>& indices = mesh.Indices();
    for (size_t i = 0; i < indices.size(); ++i) {
        // A mirrored shape would turn its triangles inside out. Reading the list backwards
        // reverses each one and keeps its three corners together: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
        place(indices[isMirrored ? indices.size() - 1 - i : i]);
    }
}

const std::vector<std::optional<Bounds>>& Model::BoneBounds() const {
    if (_boneBounds.empty()) {
        _boneBounds.resize(_boneNames.size());
        // Coarse would not do here, since it leaves out small pieces. This builds the Normal
        // meshes if nothing has asked for them yet.
        for (const Mesh& mesh : Meshes(Detail::Normal)) {
            for (const MeshVertex& vertex : mesh.Vertices()) {
                std::optional<Bounds>& bounds = _boneBounds[vertex.bone];
                // The first vertex starts a box of no size, so the bounds do not take in the
                // origin by accident.
                bounds = bounds ? bounds->Including(vertex.position) : Bounds{vertex.position, vertex.position};
            }
        }
    }
    return _boneBounds;
}

} // namespace quietus
