// The small values that place a rectangle within another.
#pragma once

#include "platform/math/Shapes.h"

namespace quietus {

class FieldReader;

// clang-format off
enum class Anchor {
    TopLeft,    Top,    TopRight,
    Left,       Center, Right,
    BottomLeft, Bottom, BottomRight,
    TopWide,  Wide, BottomWide, // as wide as the parent
    LeftTall, Tall, RightTall,  // as tall as the parent
    Fill,
};
// clang-format on

// Two corners as fractions of the parent. Where they differ, the rectangle stretches with it. Content writes the name
// of an `Anchor`, a point [x, y] or [minX, minY, maxX, maxY].
struct Anchors {
    Anchors(Anchor preset = Anchor::Center);
    Anchors(Vec2 lowest, Vec2 highest) : min(lowest), max(highest) {}

    void Read(const FieldReader& reader);
    bool Stretches(int axis) const { return min[axis] != max[axis]; }

    Vec2 min;
    Vec2 max;
    Vec2 contact{0.5f}; // the point of the rectangle that sits on the anchor: for `Top`, the middle of its top edge
};

// A distance from each side. Content writes one number, [horizontal, vertical] or [left, top, right, bottom].
struct Edges {
    float left = 0.f;
    float top = 0.f;
    float right = 0.f;
    float bottom = 0.f;

    void Read(const FieldReader& reader);
    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inset(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

// The point at those fractions of a rectangle.
inline Vec2 PointIn(const Rect& rect, Vec2 fractions) {
    return rect.min + rect.Size() * fractions;
}

} // namespace quietus
