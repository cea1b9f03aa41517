/*
 * Builds simple solids, nearly all of them by sweeping a profile of heights and outward distances
 * along a rail. The rail is a circle or part of one for round shapes, and a polygon's outline for
 * extruded ones, which also get flat caps. The public shapes prepare a profile or an outline and
 * hand it on, so that a box ends as an extrusion and a cylinder as a lathe. Before any vertices
 * are made, the triangle count goes to the tally if the style has one, and an empty mesh is
 * returned instead. Those counts must therefore keep up with any change to what is built.
 */
#include "platform/render/geometry/Primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace quietus {
namespace {

using ProfilePoint = Primitives::ProfilePoint;

constexpr float kQuarterTurn = kPi / 2.f;
// The cosine of the angle between the two edges' normals, about 37 degrees. A regular twelve-sided
// outline turns by 30 degrees (0.87) and is smooth; a hexagon turns by 60 (0.5) and is not.
constexpr float kSmoothCornerCosine = 0.8f; // gentler corners are shaded as a curve, sharper ones are bevelled
// Compared with the length of a cross product, which is twice the triangle's area.
constexpr float kTinyArea = 1e-9f;

// A point of the path that a profile is swept along, in the (x, z) plane.
struct RailPoint {
    // Where a profile distance of 0 lands.
    Vec2 base;
    // Longer than one unit at a mitred corner, so that both walls move out by the full distance.
    Vec2 outward; // where one unit of the profile's outward distance leads
    // For shading, and always of unit length, so it can differ from `outward`.
    Vec2 normal;
};

float Cross2(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The right-hand side is the outside for a counter-clockwise polygon and for a profile that runs
// upwards: an edge from (0, 0) to (0, 1) gives (1, 0).
Vec2 RightOfEdge(Vec2 from, Vec2 to) {
    const Vec2 along = Normalized(to - from);
    return {along.y, -along.x};
}

// Adds a triangle wound to face the way its normals do, unless it has no area.
void AddFacingTriangle(Mesh::Data& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const MeshVertex& first = mesh.vertices[a];
    const MeshVertex& second = mesh.vertices[b];
    const MeshVertex& third = mesh.vertices[c];
    const Vec3 face = glm::cross(second.position - first.position, third.position - first.position);
    // Such triangles arise where a profile touches the axis, as at a sphere's poles, and where
    // stations of a rail coincide.
    if (glm::length(face) < kTinyArea) {
        return;
    }
    // Callers need not think about winding, but their normals must point out of the solid.
    if (glm::dot(face, first.normal + second.normal + third.normal) < 0.f) {
        std::swap(b, c);
    }
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Two for each quad between neighbouring points of the profile and of the rail.
std::size_t SweptTriangles(std::span<const ProfilePoint> profile, std::span<const RailPoint> rail, bool isClosed) {
    // An upper bound, since Sweep leaves out triangles without area. A profile of 3 points gives
    // 32 triangles on a closed rail of 8 stations and 28 on an open one.
    return 2 * (profile.size() - 1) * (isClosed ? rail.size() : rail.size() - 1);
}

Mesh::Data Sweep(std::span<const ProfilePoint> profile, std::span<const RailPoint> rail, bool isClosed) {
    Mesh::Data mesh;
    for (const RailPoint& station : rail) {
        for (const ProfilePoint& point : profile) {
            // The profile's x goes along the rail's outward direction and its y is the height. The
            // rail's second coordinate becomes the mesh's z.
            const Vec2 place = station.base + station.outward * point.position.x;
            const Vec2 facing = station.normal * point.normal.x;
            mesh.vertices.push_back(
                {.position = {place.x, point.position.y, place.y}, .normal = {facing.x, point.normal.y, facing.y}});
        }
    }
    const auto rows = static_cast<uint32_t>(profile.size());
    const auto columns = static_cast<uint32_t>(rail.size());
    for (uint32_t column = 0; column < (isClosed ? columns : columns - 1); ++column) {
        const uint32_t here = column * rows;
        // Vertices are stored station by station, so a column starts at its number times the rows.
        // The remainder joins the last station of a closed rail to the first; an open rail stops
        // before it matters.
        const uint32_t next = (column + 1) % columns * rows;
        for (uint32_t row = 0; row + 1 < rows; ++row) {
            AddFacingTriangle(mesh, here + row, next + row, next + row + 1);
            AddFacingTriangle(mesh, here + row, next + row + 1, here + row + 1);
        }
    }
    return mesh;
}

// Angles are in quarter turns, from -1 (straight down) through 0 (outward) to 1 (straight up).
void AddProfileArc(std::vector<ProfilePoint>& profile, Vec2 centre, float radius, float from, float to, int steps) {
    // Both ends are included, so there is one point more than there are steps, and steps must be
    // at least 1.
    for (int step = 0; step <= steps; ++step) {
        const float angle = std::lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)) * kQuarterTurn;
        const Vec2 normal(std::cos(angle), std::sin(angle));
        profile.push_back({centre + normal * radius, normal});
    }
}

void AddProfileCorner(std::vector<ProfilePoint>& profile, const std::array<Vec2, 3>& points, float bevel, int steps) {
    const auto [before, corner, after] = points;
    const Vec2 normalIn = RightOfEdge(before, corner);
    const Vec2 normalOut = RightOfEdge(corner, after);
    // A gentle corner becomes one point with an averaged normal, so light runs smoothly across it
    // and no bevel is cut.
    if (glm::dot(normalIn, normalOut) > kSmoothCornerCosine) {
        profile.push_back({corner, Normalized(normalIn + normalOut)});
        return;
    }
    // Taking at most half of either edge keeps the bevels at its two ends from crossing: a bevel
    // of 0.04 on an edge of 0.05 is cut to 0.025.
    const float cut = std::min({bevel, glm::distance(before, corner) / 2.f, glm::distance(corner, after) / 2.f});
    const Vec2 start = corner + Normalized(before - corner) * cut;
    const Vec2 end = corner + Normalized(after - corner) * cut;
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        // A quadratic curve from start to end that bends towards the corner; a single step leaves
        // a straight chamfer. With no bevel the points coincide but their normals still differ,
        // which keeps the edge sharp.
        profile.push_back({glm::mix(glm::mix(start, corner, t), glm::mix(corner, end, t), t),
                           Normalized(glm::mix(normalIn, normalOut, t))});
    }
}

// Adds the rail around one corner of a counter-clockwise polygon, and returns the corner moved in by the bevel.
Vec2 AddRailCorner(std::vector<RailPoint>& rail, const std::array<Vec2, 3>& points, float bevel, int steps) {
    const auto [before, corner, after] = points;
    const Vec2 normalIn = RightOfEdge(before, corner);
    const Vec2 normalOut = RightOfEdge(corner, after);
    const float cosine = glm::dot(normalIn, normalOut);
    // Moving along this by one unit moves both edges by one unit. A square's corner with normals
    // (0, -1) and (1, 0) gives (1, -1). The floor of 0.1 keeps a corner that nearly doubles back
    // from shooting far out.
    const Vec2 mitre = (normalIn + normalOut) / std::max(1.f + cosine, 0.1f);
    // Moved in by the bevel so that a profile distance equal to the bevel leads back to the
    // outline.
    const Vec2 base = corner - mitre * bevel;
    if (cosine > kSmoothCornerCosine) {
        rail.push_back({base, mitre, Normalized(mitre)});
    } else if (Cross2(normalIn, normalOut) < 0.f) {
        rail.push_back({base, mitre, normalIn});
        rail.push_back({base, mitre, normalOut});
    } else {
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const Vec2 normal = Normalized(glm::mix(normalIn, normalOut, t));
            // Unit directions fanned around the moved-in corner round the outer edge with the
            // bevel as radius.
            rail.push_back({base, normal, normal});
        }
    }
    return base;
}

std::vector<Vec2> CounterClockwise(std::span<const Vec2> polygon) {
    std::vector<Vec2> points(polygon.begin(), polygon.end());
    float area = 0.f;
    for (size_t i = 0; i < points.size(); ++i) {
        // Adds up to twice the signed area, of which only the sign matters: it is negative for a
        // clockwise outline. AddRailCorner and IsEar both take the counter-clockwise order for
        // granted.
        area += Cross2(points[i], points[(i + 1) % points.size()]);
    }
    if (area < 0.f) {
        std::ranges::reverse(points);
    }
    return points;
}

using Corners = std::array<uint32_t, 3>;

// An ear is a corner that turns left and has no other remaining corner inside its triangle or on
// its edge, so it can be cut off without crossing the outline.
bool IsEar(std::span<const Vec2> polygon, std::span<const uint32_t> remaining, const Corners& ear) {
    const Vec2 a = polygon[ear[0]];
    const Vec2 b = polygon[ear[1]];
    const Vec2 c = polygon[ear[2]];
    return Cross2(b - a, c - b) > 0.f && std::ranges::none_of(remaining, [&](uint32_t index) {
               const Vec2& p = polygon[index];
               return std::ranges::find(ear, index) == ear.end() && Cross2(b - a, p - a) >= 0.f &&
                      Cross2(c - b, p - b) >= 0.f && Cross2(a - c, p - c) >= 0.f;
           });
}

std::vector<Corners> Triangulate(std::span<const Vec2> polygon) {
    std::vector<uint32_t> remaining(polygon.size());
    std::iota(remaining.begin(), remaining.end(), 0u);
    std::vector<Corners> triangles;
    while (remaining.size() >= 3) {
        const size_t count = remaining.size();
        const auto cornerAt = [&](size_t i) {
            return Corners{remaining[(i + count - 1) % count], remaining[i], remaining[(i + 1) % count]};
        };
        size_t tip = 0;
        // The last corner is taken without a test, so each round removes one corner and the loop
        // ends whatever the outline. A polygon of n points thus yields n - 2 triangles, the number
        // that Extrude tallies for each cap.
        while (tip + 1 < count && !IsEar(polygon, remaining, cornerAt(tip))) {
            ++tip;
        }
        triangles.push_back(cornerAt(tip));
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(tip));
    }
    return triangles;
}

// The cap has vertices of its own because its normal differs from the walls'. Triangles index
// `points` by position, so they may come from another outline with the same corners in the same
// order.
void AddCap(Mesh::Data& mesh, std::span<const Vec2> points, std::span<const Corners> triangles, float y, float up) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec2& point : points) {
        mesh.vertices.push_back({.position = {point.x, y, point.y}, .normal = {0.f, up, 0.f}});
    }
    for (const auto& [a, b, c] : triangles) {
        AddFacingTriangle(mesh, first + a, first + b, first + c);
    }
}

std::array<Vec2, 4> RectangleCorners(Vec2 size) {
    const Vec2 half = size / 2.f;
    return {Vec2(-half.x, -half.y), Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)};
}

} // namespace

Primitives::Primitives(Style style) : _style(style) {
    // Coarse shapes have no bevel, even if one was asked for.
    if (_style.detail == Detail::Coarse) {
        _style.bevel = 0.f;
    }
}

Mesh Primitives::Box(Vec3 size) const {
    Style style = _style;
    // Limited by width and depth here; Extrude limits it by the height.
    style.bevel = std::min({style.bevel, size.x / 2.f, size.z / 2.f});
    return Primitives(style).Extrude(RectangleCorners({size.x, size.z}), size.y);
}

Mesh Primitives::Sphere(float radius) const {
    std::vector<ProfilePoint> profile;
    AddProfileArc(profile, {}, radius, -1.f, 1.f, 2 * QuarterSteps(radius));
    return Revolve(profile);
}

Mesh Primitives::Dome(float radius) const {
    // The flat base has its own rim point facing down. The arc then adds the rim again facing
    // outward, which keeps that edge sharp.
    std::vector<ProfilePoint> profile{{{0.f, 0.f}, {0.f, -1.f}}, {{radius, 0.f}, {0.f, -1.f}}};
    AddProfileArc(profile, {}, radius, 0.f, 1.f, QuarterSteps(radius));
    return Revolve(profile);
}

Mesh Primitives::Capsule(float radius, float height) const {
    // The height includes both round ends. One shorter than twice the radius gives a plain sphere,
    // as the two centres meet at 0.
    const float reach = std::max(height / 2.f - radius, 0.f);
    std::vector<ProfilePoint> profile;
    AddProfileArc(profile, {0.f, -reach}, radius, -1.f, 0.f, QuarterSteps(radius));
    // No side wall is added by hand: the quads between the end of the lower arc and the start of
    // this one form it.
    AddProfileArc(profile, {0.f, reach}, radius, 0.f, 1.f, QuarterSteps(radius));
    return Revolve(profile);
}

Mesh Primitives::Cylinder(float bottomRadius, float topRadius, float height) const {
    const float top = height / 2.f;
    std::vector<Vec2> profile{{0.f, -top}, {bottomRadius, -top}, {topRadius, top}, {0.f, top}};
    // A cone's top radius of 0 makes the last two points equal. Lathe takes a direction from each
    // edge, and an edge without length has none.
    profile.erase(std::unique(profile.begin(), profile.end()), profile.end());
    return Lathe(profile);
}

Mesh Primitives::Torus(float radius, float tubeRadius) const {
    std::vector<ProfilePoint> profile;
    // From -1 to 3 is four quarter turns, the whole way round the tube.
    AddProfileArc(profile, {radius, 0.f}, tubeRadius, -1.f, 3.f, SegmentsAround(tubeRadius));
    return Revolve(profile);
}

Mesh Primitives::Ring(float innerRadius, float outerRadius) const {
    // With an inner radius of 0 this is a full disc, and the triangles that collapse at its centre
    // are left out.
    const std::array<ProfilePoint, 2> profile{{{{outerRadius, 0.f}, {0.f, 1.f}}, {{innerRadius, 0.f}, {0.f, 1.f}}}};
    // Flat rings are cheap, and are often scaled up to mark a range on the floor.
    Style style = _style;
    style.detail = Detail::Fine;
    return Primitives(style).Revolve(profile);
}

Mesh Primitives::Quad(Vec2 size) const {
    if (Tallied(2)) {
        return Mesh();
    }
    const auto corners = RectangleCorners(size);
    Mesh::Data mesh;
    AddCap(mesh, corners, Triangulate(corners), 0.f, 1.f);
    return Mesh(std::move(mesh));
}

Mesh Primitives::Lathe(std::span<const Vec2> points) const {
    // Needs at least two points, which Validate ensures for authored lathes.
    const size_t last = points.size() - 1;
    // The end points have one edge each, so they take its normal and are not bevelled.
    std::vector<ProfilePoint> profile{{points[0], RightOfEdge(points[0], points[1])}};
    for (size_t i = 1; i < last; ++i) {
        AddProfileCorner(profile, {points[i - 1], points[i], points[i + 1]}, _style.bevel, BevelSteps());
    }
    profile.push_back({points[last], RightOfEdge(points[last - 1], points[last])});
    return Revolve(profile);
}

Mesh Primitives::Extrude(std::span<const Vec2> polygon, float height) const {
    const std::vector<Vec2> points = CounterClockwise(polygon);
    const size_t count = points.size();
    const float top = height / 2.f;
    // More than half the height would make the lower and upper bevels overlap: a slab 0.05 high
    // has at most 0.025.
    const float bevel = std::min(_style.bevel, top);

    std::vector<RailPoint> rail;
    std::vector<Vec2> cap;
    for (size_t i = 0; i < count; ++i) {
        const std::array corner{points[(i + count - 1) % count], points[i], points[(i + 1) % count]};
        cap.push_back(AddRailCorner(rail, corner, bevel, BevelSteps()));
    }
    std::vector<ProfilePoint> profile;
    // The arc is centred on distance 0, the moved-in corner, so it starts at the cap's edge and
    // swings out to the outline. With no bevel its points coincide, but the last faces outward and
    // gives the wall a flat shade.
    AddProfileArc(profile, {0.f, bevel - top}, bevel, -1.f, 0.f, BevelSteps());
    AddProfileArc(profile, {0.f, top - bevel}, bevel, 0.f, 1.f, BevelSteps());
    // The second term is for the two caps.
    if (Tallied(SweptTriangles(profile, rail, true) + 2 * (count - 2))) {
        return Mesh();
    }

    Mesh::Data mesh = Sweep(profile, rail, true);
    // The whole outline is divided once, and its indices serve both caps, whose corners are in the
    // same order.
    const std::vector<Corners> triangles = Triangulate(points);
    AddCap(mesh, cap, triangles, top, 1.f);
    AddCap(mesh, cap, triangles, -top, -1.f);
    return Mesh(std::move(mesh));
}

Mesh Primitives::Revolve(std::span<const ProfilePoint> profile) const {
    // The widest circle decides the number of segments, since its corners would show most.
    const float radius = std::ranges::max(profile, {}, [](const ProfilePoint& p) { return p.position.x; }).position.x;
    const bool isClosed = _style.arc >= 360.f;
    // A partial arc gets its share, rounded up: with 28 segments to the full circle, 90 degrees
    // gets 7. An authored number of sides is not shared out, and all of them go into the arc.
    const float roundSegments = std::ceil(static_cast<float>(SegmentsAround(radius)) * _style.arc / 360.f);
    const int segments = _style.sides > 0 ? _style.sides : static_cast<int>(roundSegments);
    const float arc = glm::radians(_style.arc);

    std::vector<RailPoint> rail;
    // An open arc needs one more station to end its last segment; a closed one returns to its
    // first.
    for (int i = 0; i < (isClosed ? segments : segments + 1); ++i) {
        // Subtracting a half centres the arc on the +z direction, so a partial shape opens evenly
        // on both sides.
        const float yaw = arc * (static_cast<float>(i) / static_cast<float>(segments) - 0.5f);
        const Vec2 outward(std::sin(yaw), std::cos(yaw));
        rail.push_back({{}, outward, outward});
    }
    if (Tallied(SweptTriangles(profile, rail, isClosed))) {
        return Mesh();
    }
    Mesh mesh(Sweep(profile, rail, isClosed));
    if (_style.sides > 0) {
        mesh.MakeFaceted();
    }
    return mesh;
}

// Adds to the caller's number rather than setting it, so the caller starts it at zero. Copies of
// the style made in Box and Ring carry the same pointer, so their triangles are counted too.
bool Primitives::Tallied(std::size_t triangles) const {
    if (_style.tally) {
        *_style.tally += triangles;
    }
    return _style.tally != nullptr;
}

int Primitives::SegmentsAround(float radius) const {
    struct Division {
        float perRootOfRadius;
        int fewest;
        int most;
    };
    // Looked up by the numeric value of Detail, so the rows must follow its order.
    constexpr std::array<Division, kDetailCount> kDivisions{{{18.f, 4, 16}, {27.f, 6, 28}, {60.f, 12, 56}}};
    const Division& division = kDivisions[static_cast<size_t>(_style.detail)];
    // Growing with the square root, four times the radius gets twice the segments. At the last row
    // a radius of 0.25 gives 15 pairs, or 30 segments. The limits are even as well, so the result
    // always is.
    const int pairs = static_cast<int>(std::lround(division.perRootOfRadius * std::sqrt(radius) / 2.f));
    return std::clamp(2 * pairs, division.fewest, division.most);
}

int Primitives::QuarterSteps(float radius) const {
    // Rounds to the nearest quarter, so 30 segments give 8 steps. Fewer than 4 sides still give
    // one step, which AddProfileArc needs to divide by.
    return _style.sides > 0 ? std::max(_style.sides / 4, 1) : (SegmentsAround(radius) + 2) / 4;
}

int Primitives::BevelSteps() const {
    constexpr float kSoftBevel = 0.1f; // from here on a single chamfer looks cut rather than rounded
    // Must not fall as the bevel grows, because MostTriangles counts with the largest default
    // bevel. A bevel of 0.04 has 1 step, or 3 at the finest detail; one of 0.1 has 2, or 4.
    const int steps = _style.bevel >= kSoftBevel ? 2 : 1;
    return _style.detail == Detail::Fine ? steps + 2 : steps;
}

} // namespace quietus
