// What a graphic draws with. It takes shapes in the node's own units, projects them onto the surface, and cuts them to
// the masks there and then, so that clipping never costs a draw call.
#pragma once

#include "platform/render/flat/DrawList.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Theme.h"

#include <span>
#include <vector>

namespace quietus {

struct PaintVertex {
    Vec2 position{0.f};
    Color color;
    Vec2 uv{0.f};
};

class Painter {
public:
    using Contour = std::vector<PaintVertex>;

    explicit Painter(DrawList& list) : _list(list) {}

    // Starts on another node; the clips stay. `toSurface` may be a perspective. False if nothing could show.
    bool Begin(const Mat4& toSurface, const Color& shade);
    // Pictures are made no coarser than this many pixels to a unit, so that one size serves a whole pop-in.
    void SetLeastDensity(float density) { _leastDensity = density; }
    // Pixels to a unit, for choosing a picture's size.
    float Density() const { return std::max(_pixelsPerUnit, _leastDensity); }

    // From now on, draws only inside this convex polygon too.
    void ClipTo(std::span<const Vec2> polygon);
    void ClipTo(const Rect& area, float radius = 0.f);
    std::size_t ClipMark() const { return _clips.size(); }
    // Lifts the clips that were set after the mark.
    void Unclip(std::size_t mark) { _clips.resize(mark); }

    void DrawPicture(const Picture& picture, const Rect& area, const Color& tint);
    void DrawShape(const Rect& area, const ShapeStyle& style);
    // Fills the space between two closed contours with the same number of points.
    void DrawBand(const Contour& outer, const Contour& inner);

private:
    Vec2 Project(Vec2 local) const;
    void DrawPolygon(const Texture* texture, std::span<const PaintVertex> corners);
    void DrawPlain(std::span<PaintVertex> corners, bool isLarge);
    void CutAt(const Vec3& edge);

    DrawList& _list;
    Mat4 _toSurface{1.f};
    Color _shade;
    float _pixelsPerUnit = 1.f;
    float _leastDensity = 0.f;
    std::vector<Vec3> _clips; // on the surface, (x, y) is kept where dot(edge, (x, y, 1)) >= 0

    // Working space, kept to save allocations.
    Contour _polygon;
    Contour _cut;
    std::vector<FlatVertex> _vertices;
};

} // namespace quietus
