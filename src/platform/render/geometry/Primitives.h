#pragma once

#include "platform/math/Math.h"
#include "platform/render/geometry/Mesh.h"

#include <span>

namespace quietus {

// How finely round things are divided. Coarse shapes, which have no bevels, serve for shadows and silhouettes.
enum class Detail { Coarse, Normal, Fine };
inline constexpr int kDetailCount = 3;

// Makes the bevelled primitives that every model is built from. Each is centred on the origin with its axis along y,
// and its bevel is a length, not a proportion, so it looks the same on a matchbox and on a wall.
class Primitives {
public:
    struct Style {
        Detail detail = Detail::Normal;
        float bevel = 0.f;
        int sides = 0;     // 0 is round; any other number gives that many flat faces
        float arc = 360.f; // degrees of a round shape to keep, centred on +z
        // When given, each shape only adds to it the most triangles that it would have, and comes out empty: so that
        // what a model would build can be known before any memory is taken for it. Vertices are at most three times as
        // many.
        std::size_t* tally = nullptr;
    };

    explicit Primitives(Style style);

    Mesh Box(Vec3 size) const;
    Mesh Sphere(float radius) const;
    // The upper half of a sphere, with its flat side at y = 0.
    Mesh Dome(float radius) const;
    // The height includes both ends.
    Mesh Capsule(float radius, float height) const;
    Mesh Cylinder(float bottomRadius, float topRadius, float height) const;
    Mesh Torus(float radius, float tubeRadius) const;
    // Flat and facing up; a disc when the inner radius is 0.
    Mesh Ring(float innerRadius, float outerRadius) const;
    // Flat and facing up.
    Mesh Quad(Vec2 size) const;
    // Turns (radius, y) points, listed from the bottom up, around the y axis.
    Mesh Lathe(std::span<const Vec2> profile) const;
    // Gives a polygon of (x, z) points, which may be concave, a height.
    Mesh Extrude(std::span<const Vec2> polygon, float height) const;

    // A point of a cross-section, as (outward, up), with its normal.
    struct ProfilePoint {
        Vec2 position;
        Vec2 normal;
    };

private:
    Mesh Revolve(std::span<const ProfilePoint> profile) const;
    // Whether the shape was only tallied.
    bool Tallied(std::size_t triangles) const;
    int SegmentsAround(float radius) const;
    int QuarterSteps(float radius) const;
    int BevelSteps() const;

    Style _style;
};

} // namespace quietus
