/*
 * Draws pictures and rounded shapes as polygons in surface pixels. Begin sets the matrix, the
 * shade and the scale that everything after it relies on, and ClipTo adds edges that later drawing
 * is cut by. DrawShape traces the same outline at several depths and fills the bands between them,
 * then the middle. Every polygon ends in DrawPolygon, which projects it, cuts it by each edge in
 * turn, applies the shade and adds it to the list.
 */
#include "platform/ui/paint/Painter.h"

#include "platform/ui/paint/Atlas.h"

namespace quietus {
namespace {

constexpr float kLeastPixelsPerUnit = 1e-3f;
constexpr float kLargeArea = 30'000.f; // pixels; above it, a draw call of its own is cheaper than sampling the atlas
constexpr int kMaxCornerSegments = 14;
constexpr Color kShadowColor{0.04f, 0.02f, 0.12f, 0.42f};

// A rounded rectangle that can be traced at any depth inside its edge, always with the same number of points, so that
// any two tracings bound a band.
class RoundedRect {
public:
    // The radius is limited so that the corners fit beside each other and above the lip. The
    // number of segments follows the square root of the radius in pixels: 25 pixels give 5, and a
    // radius of 0 gives none, leaving one point to a corner.
    RoundedRect(const Rect& area, float radius, float lip, float pixelsPerUnit)
        : _area(area),
          _radius(std::max(0.f, std::min({radius, area.Width() / 2.f, (area.Height() - lip) / 2.f}))),
          _segments(std::min(CeilToInt(std::sqrt(_radius * pixelsPerUnit)), kMaxCornerSegments)) {}

    // Anticlockwise from the top right. The lower half is raised by `rise`; `colorAt` takes a point and its half.
    template <class ColorAt>
    std::vector<PaintVertex> Trace(float inset, float rise, ColorAt colorAt) const {
        // Stops at the middle, since a deeper tracing would turn inside out. A negative inset
        // traces outside the edge.
        inset = std::min({inset, _area.Width() / 2.f, _area.Height() / 2.f});
        // Once the inset passes the radius, the points of a corner coincide but are still all
        // written, so the count stays at four times the segments plus one.
        const float radius = _segments > 0 ? std::max(0.f, _radius - inset) : 0.f;
        const Vec2 low = _area.min + inset + radius;
        const Vec2 high = _area.max - inset - radius;
        // Raising the lower half stops at the upper corner centres, so the halves can't cross.
        const float bottom = std::min(low.y + rise, high.y);
        const std::array<Vec2, 4> centers{{high, {low.x, high.y}, {low.x, bottom}, {high.x, bottom}}};

        std::vector<PaintVertex> points;
        points.reserve(centers.size() * (_segments + 1));
        for (int corner = 0; corner < 4; ++corner) {
            for (int step = 0; step <= _segments; ++step) {
                const float turn = static_cast<float>(step) / static_cast<float>(std::max(1, _segments));
                const float angle = (static_cast<float>(corner) + turn) * kPi / 2.f;
                const Vec2 point = centers[corner] + Vec2(std::cos(angle), std::sin(angle)) * radius;
                points.push_back({point, colorAt(point, corner >= 2)});
            }
        }
        return points;
    }

    std::vector<PaintVertex> Trace(float inset, const Color& color) const {
        return Trace(inset, 0.f, [&](Vec2, bool) { return color; });
    }

private:
    Rect _area;
    float _radius;
    int _segments; // to a corner
};

// Darker, and richer: weak channels lose more than strong ones.
Color LipColor(const Color& face) {
    // A channel of 1 keeps 0.82 of itself, while one of 0.5 keeps 0.66 and ends at 0.33.
    const auto darken = [](float channel) { return channel * Lerp(0.5f, 0.82f, channel); };
    return {darken(face.r), darken(face.g), darken(face.b), face.a};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace

bool Painter::Begin(const Mat4& toSurface, const Color& shade) {
    _toSurface = toSurface;
    _shade = shade;
    // The local origin has no usable projection here, so there is no scale to work out; the caller
    // learns from false that there is nothing to draw.
    if (toSurface[3].w <= 0.f) {
        return false;
    }
    const Vec2 origin = Project({0.f, 0.f});
    // The cross product is the area in pixels that a unit square covers, and its root is the mean
    // scale: 2 by 8 pixels gives 4.
    _pixelsPerUnit = std::sqrt(std::abs(Cross(Project({1.f, 0.f}) - origin, Project({0.f, 1.f}) - origin)));
    return shade.a > 0.f && _pixelsPerUnit > kLeastPixelsPerUnit;
}

Vec2 Painter::Project(Vec2 local) const {
    const Mat4& m = _toSurface;
    // The lower bound keeps the division finite and its sign right for points at or behind the
    // viewer.
    const float w = std::max(m[0].w * local.x + m[1].w * local.y + m[3].w, 1e-4f);
    return {(m[0].x * local.x + m[1].x * local.y + m[3].x) / w, (m[0].y * local.x + m[1].y * local.y + m[3].y) / w};
}

void Painter::ClipTo(std::span<const Vec2> polygon) {
    std::vector<Vec2> corners;
    Vec2 middle{0.f};
    for (const Vec2& corner : polygon) {
        middle += corners.emplace_back(Project(corner)) / static_cast<float>(polygon.size());
    }
    Vec2 from = corners.back();
    for (const Vec2& to : corners) {
        // Each edge is stored as a normal and an offset, so that a dot product with a point gives
        // its signed distance in pixels. The polygon has to be convex and have at least one
        // corner.
        const Vec2 normal = Normalized(Vec2(from.y - to.y, to.x - from.x));
        const Vec3 edge{normal, -glm::dot(normal, from)};
        // Turned so that the middle lies on the positive side, which makes the winding irrelevant,
        // even under a mirroring matrix.
        _clips.push_back(glm::dot(edge, Vec3(middle, 1.f)) < 0.f ? -edge : edge);
        from = to;
    }
}

void Painter::ClipTo(const Rect& area, float radius) {
    if (area.IsEmpty()) {
        // This edge has a depth of -1 everywhere, so an empty area cuts away all that is drawn.
        _clips.emplace_back(0.f, 0.f, -1.f);
        return;
    }
    std::vector<Vec2> polygon;
    for (const PaintVertex& point : RoundedRect(area, radius, 0.f, _pixelsPerUnit).Trace(0.f, {})) {
        polygon.push_back(point.position);
    }
    ClipTo(polygon);
}

void Painter::DrawPicture(const Picture& picture, const Rect& area, const Color& tint) {
    const Rect& uv = picture.uv;
    // Y points up on the canvas but down in the picture, so the lower corners take the larger v.
    const std::array<PaintVertex, 4> corners{{{area.min, tint, {uv.min.x, uv.max.y}},
                                              {{area.max.x, area.min.y}, tint, uv.max},
                                              {area.max, tint, {uv.max.x, uv.min.y}},
                                              {{area.min.x, area.max.y}, tint, uv.min}}};
    DrawPolygon(picture.texture, corners);
}

// From the outside in, as bands that never overlap, so that a fading shape stays even. Each change of colour is spread
// over one pixel, which smooths the edges without multisampling.
void Painter::DrawShape(const Rect& area, const ShapeStyle& style) {
    if (area.IsEmpty()) {
        return;
    }
    const RoundedRect shape(area, style.radius, style.lip, _pixelsPerUnit);
    const bool isCrisp = style.radius <= 0.f && style.outline <= 0.f; // so that plain rectangles meet without a seam
    // Half a pixel in local units: at 2 pixels per unit it is 0.25, and a change of colour runs
    // from that far outside its line to that far inside.
    const float half = isCrisp ? 0.f : 0.5f / _pixelsPerUnit;
    const Color top = Lerp(style.color, Color::White().WithAlpha(style.color.a), style.shine);
    const Color bottom = style.bottomColor ? *style.bottomColor * Color::White().WithAlpha(style.color.a) : style.color;
    const auto face = [&](Vec2 point, bool) { return Lerp(bottom, top, (point.y - area.min.y) / area.Height()); };
    const auto rim = [&](Vec2 point, bool isLow) {
        return isLow && style.lip > 0.f ? LipColor(bottom) : face(point, isLow);
    };

    if (style.shadow > 0.f) {
        const Vec2 drop{0.f, style.shadow};
        // Only a soft ring is drawn, lowered by the shadow's size. For a size of 4 it fades in
        // from 4 units outside its edge to a little over 4 inside, and its middle is left open.
        const RoundedRect shadow({area.min - drop, area.max - drop}, style.radius, style.lip, _pixelsPerUnit);
        DrawBand(shadow.Trace(-style.shadow, kShadowColor.WithAlpha(0.f)),
                 shadow.Trace(style.shadow + half, kShadowColor.WithAlpha(kShadowColor.a * style.color.a)));
    }

    // The last tracing is kept as the outer side of the next band. All come from one shape, so
    // their points match one to one. For a crisp shape this one lies on the edge itself.
    Contour reached = shape.Trace(-half, Color::Clear());
    const auto advance = [&](Contour next) {
        DrawBand(reached, next);
        reached = std::move(next);
    };
    if (style.outline > 0.f) {
        const Color ink = style.outlineColor.WithAlpha(style.outlineColor.a * style.color.a);
        advance(shape.Trace(half, ink));
        // An outline thinner than a pixel would otherwise step back outward and overlap the band
        // before it.
        advance(shape.Trace(std::max(half, style.outline - half), ink));
    }
    const float inset = style.outline + half;
    advance(shape.Trace(inset, 0.f, rim));
    if (style.lip > 0.f) {
        // The lower half is lifted to just below the lip's top edge in the lip's colour; the next
        // tracing turns to the face colour within one pixel.
        advance(shape.Trace(inset, style.lip - half, rim));
        advance(shape.Trace(inset, style.lip + half, face));
    }
    DrawPlain(reached, area.Width() * area.Height() * _pixelsPerUnit * _pixelsPerUnit > kLargeArea);
}

void Painter::DrawBand(const Contour& outer, const Contour& inner) {
    // The previous index starts at the last point, which closes the ring.
    for (std::size_t i = 0, previous = outer.size() - 1; i < outer.size(); previous = i++) {
        // Where the tracings coincide along a side there is no area to fill, as with the first
        // band of a crisp shape.
        if (outer[i].position != inner[i].position || outer[previous].position != inner[previous].position) {
            std::array corners{outer[previous], outer[i], inner[i], inner[previous]};
            DrawPlain(corners, false);
        }
    }
}

void Painter::DrawPlain(std::span<PaintVertex> corners, bool isLarge) {
    // White is taken from the page that the latest run uses, if it is an atlas page, so that
    // shapes among glyphs or sprites need no change of texture.
    const Picture white = Atlas::Instance().White(_list.Runs().empty() ? nullptr : _list.Runs().back().texture);
    for (PaintVertex& corner : corners) {
        corner.uv = white.uv.min;
    }
    DrawPolygon(isLarge ? nullptr : white.texture, corners);
}

void Painter::DrawPolygon(const Texture* texture, std::span<const PaintVertex> corners) {
    _polygon.assign(corners.begin(), corners.end());
    for (PaintVertex& corner : _polygon) {
        // Projection comes first because the clip edges are in surface pixels as well.
        corner.position = Project(corner.position);
    }
    for (const Vec3& edge : _clips) {
        CutAt(edge);
    }
    _vertices.clear();
    for (const PaintVertex& corner : _polygon) {
        _vertices.emplace_back(corner.position, corner.uv, corner.color * _shade);
    }
    _list.AddPolygon(texture, _vertices);
}

void Painter::CutAt(const Vec3& edge) {
    const auto depth = [&](const PaintVertex& v) { return edge.x * v.position.x + edge.y * v.position.y + edge.z; };
    // Most work ends here when nothing sticks out. It also catches a polygon that an earlier edge
    // has emptied, for which back() below would be invalid.
    if (std::ranges::all_of(_polygon, [&](const PaintVertex& corner) { return depth(corner) >= 0.f; })) {
        return;
    }
    _cut.clear();
    const PaintVertex* from = &_polygon.back();
    for (const PaintVertex& to : _polygon) {
        if ((depth(*from) >= 0.f) != (depth(to) >= 0.f)) {
            // The signs differ, so the divisor is never 0. From a depth of 3 to one of -1, t is 3
            // / 4, and position, colour and uv are all taken there.
            const float t = depth(*from) / (depth(*from) - depth(to));
            _cut.push_back(
                {Lerp(from->position, to.position, t), Lerp(from->color, to.color, t), Lerp(from->uv, to.uv, t)});
        }
        if (depth(to) >= 0.f) {
            _cut.push_back(to);
        }
        from = &to;
    }
    // The result is built in a second buffer because the loop still reads the first; swapping
    // keeps the memory of both for the next cut.
    std::swap(_polygon, _cut);
}

} // namespace quietus
