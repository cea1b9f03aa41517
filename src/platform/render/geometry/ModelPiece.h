#pragma once

#include "platform/math/Color.h"
#include "platform/object/Ref.h"
#include "platform/render/geometry/Primitives.h"

#include <optional>
#include <string>
#include <vector>

namespace quietus {

class FieldReader;
class FieldVisitor;
class Model;

// What a piece passes on to the pieces inside it, unless they say otherwise.
struct PieceFinish {
    std::optional<Color> color;
    std::optional<Color> colorTop; // shades from `color` at the bottom of the piece to this at its top
    std::optional<float> bevel;
    std::optional<float> glow;
    std::optional<float> gloss;
    std::optional<bool> shadow;
    std::optional<int> slot;
    std::optional<std::string> bone;

    PieceFinish Within(const PieceFinish& outer) const;
};

// One line of a model as it is authored (docs/art.md): a primitive or a group, its place, and how it is repeated.
struct ModelPiece {
    void Describe(FieldVisitor& fields);
    void Read(const FieldReader& reader);
    // Throws when the fields contradict one another.
    void Validate() const;

    int ShapeCount() const;
    Mesh BuildShape(Detail detail, std::optional<float> wantedBevel) const;
    // The most triangles that its shape would have, found without building it.
    std::size_t MostTriangles(Detail detail, std::optional<float> wantedBevel) const;
    // Where each copy goes, before mirroring.
    std::vector<Mat4> Placements() const;

    std::optional<Vec3> box;
    std::optional<Vec3> sphere; // radii
    std::optional<Vec3> dome;
    std::vector<float> capsule;  // radius, height
    std::vector<float> cylinder; // radius, height, top radius
    std::vector<float> cone;     // radius, height
    std::optional<Vec2> torus;
    std::optional<float> disc;
    std::optional<Vec2> ring;
    std::optional<Vec2> quad;
    std::vector<Vec2> lathe;
    std::vector<Vec2> extrude;
    float height = 0.1f; // of an extrusion
    int sides = 0;
    float arc = 360.f;

    std::vector<ModelPiece> pieces;
    Ref<Model> include;

    Vec3 at{0.f};
    std::optional<Vec3> on; // like `at`, for the middle of the shape's underside
    std::optional<Vec3> to; // the shape's axis runs from `at` to here
    Quat turn = kNoRotation;
    Vec3 scale{1.f};

    int repeat = 1;
    Vec3 step{0.f};
    int around = 1;
    std::string mirror; // any of the letters x, y and z

    PieceFinish finish;
};

} // namespace quietus
