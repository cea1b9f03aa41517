/*
 * Checks a single authored piece, builds its shape and works out where its copies go. Reading ends
 * in validation, and the building code depends on it: it indexes the size lists and takes the
 * first primitive that is set without checking again. Building and counting triangles share one
 * path, which a tally handed to Primitives switches from making a mesh to adding up its size. A
 * shape is built around its own origin, and the placement matrices supply its position, its aim
 * and any uneven radii, so the two halves must agree.
 */
#include "platform/render/geometry/ModelPiece.h"

#include "platform/content/Describe.h"
#include "platform/render/geometry/Model.h"

#include <glm/ext/matrix_transform.hpp>

namespace quietus {
namespace {

// MostTriangles also counts with this value as the upper limit of an unset bevel, so NaturalBevel
// must not exceed it.
constexpr float kUsualBevel = 0.04f;
constexpr float kLargestBevelShare = 0.25f; // of a piece's thinnest side, when the bevel is left to us

float SmallestOf(const Vec3& size) {
    return std::min({size.x, size.y, size.z});
}

float LargestOf(const Vec3& size) {
    return std::max({size.x, size.y, size.z});
}

void RequireOfPiece(bool condition, const char* problem) {
    if (!condition) {
        throw std::invalid_argument(problem);
    }
}

// A round shape's list gives its height second, unless it runs from one point to another.
float AxisLength(const ModelPiece& piece, const std::vector<float>& sizes) {
    // Without `to`, Validate has made sure that there is a second entry.
    return piece.to ? Distance(piece.at, *piece.to) : sizes[1];
}

// For pieces with a shape only: a group has no primitive set and would fall through to extruding
// an empty outline.
Mesh BuildWith(const ModelPiece& piece, const Primitives& primitives) {
    if (piece.box) {
        return primitives.Box(*piece.box);
    }
    if (piece.sphere || piece.dome) {
        // The mesh is round, with the largest radius, and Placements squeezes the other axes.
        // Radii of (1, 0.5, 1) give a sphere of radius 1 scaled by 0.5 in height.
        return piece.sphere ? primitives.Sphere(LargestOf(*piece.sphere)) : primitives.Dome(LargestOf(*piece.dome));
    }
    if (!piece.capsule.empty()) {
        const float radius = piece.capsule[0];
        // Primitives counts the round ends in a capsule's height, but `at` and `to` mark the
        // centres of those ends. Points 1 apart with radius 0.1 therefore need a height of 1.2.
        return primitives.Capsule(radius, AxisLength(piece, piece.capsule) + (piece.to ? 2.f * radius : 0.f));
    }
    if (!piece.cylinder.empty()) {
        // With `to` the height is left out, so a top radius is the second entry rather than the
        // third. In both cases it is the last.
        const bool tapers = piece.cylinder.size() == (piece.to ? 2U : 3U);
        return primitives.Cylinder(piece.cylinder[0], tapers ? piece.cylinder.back() : piece.cylinder[0],
                                   AxisLength(piece, piece.cylinder));
    }
    if (!piece.cone.empty()) {
        return primitives.Cylinder(piece.cone[0], 0.f, AxisLength(piece, piece.cone));
    }
    if (piece.torus) {
        return primitives.Torus(piece.torus->x, piece.torus->y);
    }
    if (piece.disc || piece.ring) {
        return piece.disc ? primitives.Ring(0.f, *piece.disc) : primitives.Ring(piece.ring->x, piece.ring->y);
    }
    if (piece.quad) {
        return primitives.Quad(*piece.quad);
    }
    return piece.lathe.empty() ? primitives.Extrude(piece.extrude, piece.height) : primitives.Lathe(piece.lathe);
}

Bounds ShapeBounds(const ModelPiece& piece) {
    // Passes on nothing but the detail, so the piece's own sides and arc do not affect the bounds.
    return BuildWith(piece, Primitives({.detail = Detail::Coarse})).GetBounds();
}

// Thin pieces get none: it would cost triangles and never be seen.
float NaturalBevel(const ModelPiece& piece, Detail detail) {
    constexpr float kFinestVisibleBevel = 0.018f;
    // A side of 0.08 gives a bevel of 0.02, which is kept. A side of 0.04 gives 0.01, which
    // becomes 0 except at the finest detail.
    const float bevel = std::min(kUsualBevel, SmallestOf(ShapeBounds(piece).Size()) * kLargestBevelShare);
    return detail == Detail::Fine || bevel >= kFinestVisibleBevel ? bevel : 0.f;
}

} // namespace

PieceFinish PieceFinish::Within(const PieceFinish& outer) const {
    // Tests whether a value is present, not what it is, so a glow of 0 or a shadow of false still
    // overrides the group's.
    const auto either = [](const auto& own, const auto& inherited) { return own ? own : inherited; };
    // A piece with its own colour does not inherit the top colour: plain blue inside a group that
    // shades from red to yellow stays plain blue.
    return {either(color, outer.color), color ? colorTop : either(colorTop, outer.colorTop),
            either(bevel, outer.bevel), either(glow, outer.glow),
            either(gloss, outer.gloss), either(shadow, outer.shadow),
            either(slot, outer.slot),   either(bone, outer.bone)};
}

void ModelPiece::Describe(FieldVisitor& fields) {
    // Each of these multiplies a model's triangles, so that a slip of a few digits would take minutes and gigabytes.
    constexpr Within kCopies{1, 256};
    constexpr Within kSides{0, 256};
    constexpr Within kArc{1, 360}; // degrees
    DESCRIBE(fields, box, sphere, dome, capsule, cylinder, cone, torus, disc, ring, quad, lathe, extrude, height);
    fields("sides", sides, kSides);
    fields("arc", arc, kArc);
    DESCRIBE(fields, pieces, include, at, on, to, turn, scale);
    fields("repeat", repeat, kCopies);
    DESCRIBE(fields, step);
    fields("around", around, kCopies);
    DESCRIBE(fields, mirror);
    // The names bind by position, so they must follow the order in which PieceFinish declares its
    // members. A new member has to be added here and in Within.
    auto& [color, colorTop, bevel, glow, gloss, shadow, slot, bone] = finish;
    DESCRIBE(fields, color, colorTop, bevel, glow, gloss, shadow, slot, bone);
    fields.MayBeEmpty(include);
}

void ModelPiece::Read(const FieldReader& reader) {
    FieldList::Of(*this).Read(reader);
    Validate();
}

void ModelPiece::Validate() const {
    constexpr int kMostSlots = 8;
    constexpr std::size_t kMostPoints = 256;
    // With `to` the two points give the length, so the list has one entry fewer.
    const size_t sizes = to ? 1 : 2;
    // A group counts as one, whether it has pieces, an include or both. A box with pieces makes 2
    // and an empty piece makes 0, and both are refused.
    RequireOfPiece(ShapeCount() + (pieces.empty() && !include ? 0 : 1) == 1,
                   "a piece is one shape, or else a group with \"pieces\" or \"include\"");
    RequireOfPiece((capsule.empty() || capsule.size() == sizes) && (cone.empty() || cone.size() == sizes),
                   "a capsule or cone is [radius, height], or [radius] with \"to\"");
    RequireOfPiece(cylinder.empty() || cylinder.size() == sizes || cylinder.size() == sizes + 1,
                   "a cylinder is [radius, height] or [radius, height, top radius], less the height with \"to\"");
    RequireOfPiece(!to || !capsule.empty() || !cylinder.empty() || !cone.empty(),
                   "only a capsule, cylinder or cone can have \"to\"");
    // A lathe needs two points to have an edge, and an outline three to have an area. An empty
    // list passes, as it means that the shape is not used.
    RequireOfPiece(lathe.size() != 1 && (extrude.empty() || extrude.size() >= 3), "it has too few points");
    RequireOfPiece(lathe.size() <= kMostPoints && extrude.size() <= kMostPoints,
                   "a lathe or an extrusion has at most 256 points");
    RequireOfPiece(repeat >= 1 && around >= 1 && sides >= 0 && arc > 0.f, "a count or arc is out of range");
    // Asked of every letter, so "xx" fails with a count of 2. A repeated axis would lay copies
    // exactly over existing shapes.
    const auto isAxisOnce = [&](char axis) { return std::ranges::count(mirror, axis) == 1; };
    RequireOfPiece(mirror.find_first_not_of("xyz") == std::string::npos && std::ranges::all_of(mirror, isAxisOnce),
                   "\"mirror\" lists axes, each at most once, such as \"x\" or \"xz\"");
    RequireOfPiece(finish.slot.value_or(0) >= 0 && finish.slot.value_or(0) < kMostSlots, "\"slot\" runs from 0 to 7");
}

// A new kind of primitive needs an entry here as well as in Describe and BuildWith, or Validate
// will not see it as a shape.
int ModelPiece::ShapeCount() const {
    const std::array given{box.has_value(),   sphere.has_value(), dome.has_value(),  !capsule.empty(),
                           !cylinder.empty(), !cone.empty(),      torus.has_value(), disc.has_value(),
                           ring.has_value(),  quad.has_value(),   !lathe.empty(),    !extrude.empty()};
    return static_cast<int>(std::ranges::count(given, true));
}

Mesh ModelPiece::BuildShape(Detail detail, std::optional<float> wantedBevel) const {
    // NaturalBevel builds a coarse mesh to measure the piece, so it runs only when no bevel is
    // given. A given bevel of 0 counts as given.
    return BuildWith(*this, Primitives({detail, wantedBevel ? *wantedBevel : NaturalBevel(*this, detail), sides, arc}));
}

std::size_t ModelPiece::MostTriangles(Detail detail, std::optional<float> wantedBevel) const {
    // No bevel left to us is larger than the usual one, and a smaller one has no more steps.
    std::size_t triangles = 0;
    // The mesh that comes back is empty and is dropped; the result arrives through the tally.
    BuildWith(*this, Primitives({detail, wantedBevel.value_or(kUsualBevel), sides, arc, &triangles}));
    return triangles;
}

std::vector<Mat4> ModelPiece::Placements() const {
    const Vec3 radii = sphere.value_or(dome.value_or(Vec3(1.f)));
    // Shapes with an axis are centred on it, so they go halfway between the points: from (0, 0, 0)
    // to (0, 2, 0) the centre is (0, 1, 0). `to` takes precedence over `on`.
    const Vec3 centre = to ? (at + *to) / 2.f : on.value_or(at);
    // The turn is applied before the axis is aimed at `to`.
    const Quat rotation = to ? FromToRotation(kUp, *to - at) * turn : turn;
    Mat4 own =
        glm::scale(glm::translate(Mat4(1.f), centre) * glm::mat4_cast(rotation), scale * radii / LargestOf(radii));
    if (on && ShapeCount() > 0) {
        // Lifts the shape by the depth of its underside, within its own scaled and turned space. A
        // box 2 high has its underside at -1 and rises by 1, or by 0.5 at a scale of 0.5. For a
        // group, `on` acts like `at`.
        own = glm::translate(own, kDown * ShapeBounds(*this).min.y);
    }

    std::vector<Mat4> placements;
    for (int spoke = 0; spoke < around; ++spoke) {
        const Mat4 spin =
            glm::mat4_cast(Euler(0.f, 360.f * static_cast<float>(spoke) / static_cast<float>(around), 0.f));
        for (int copy = 0; copy < repeat; ++copy) {
            // The step is taken along the spoke's turned axes, so each spoke carries its own row
            // outward. The spin is about the origin of whatever holds the piece, not the piece's
            // centre.
            placements.push_back(glm::translate(spin, step * static_cast<float>(copy)) * own);
        }
    }
    return placements;
}

} // namespace quietus
