/*
 * Turns preset names and content values into anchors and edges. An `Anchor` is the index into a
 * table of corner pairs, so table and enum have to keep the same order. The `Read` methods choose
 * a form by the value's type and length.
 */
#include "platform/ui/Anchors.h"

#include "platform/content/Describe.h"

namespace quietus {
namespace {

// The lowest and highest corner of each `Anchor`, in order.
// clang-format off
constexpr std::array<Vec4, 16> kPresetCorners{{
    {0, 1, 0, 1},       {0.5, 1, 0.5, 1},     {1, 1, 1, 1},
    {0, 0.5, 0, 0.5},   {0.5, 0.5, 0.5, 0.5}, {1, 0.5, 1, 0.5},
    {0, 0, 0, 0},       {0.5, 0, 0.5, 0},     {1, 0, 1, 0},
    {0, 1, 1, 1},       {0, 0.5, 1, 0.5},     {0, 0, 1, 0},
    {0, 0, 0, 1},       {0.5, 0, 0.5, 1},     {1, 0, 1, 1},
    {0, 0, 1, 1},
}};
// clang-format on

} // namespace

Anchors::Anchors(Anchor preset) {
    const Vec4& corners = kPresetCorners.at(static_cast<std::size_t>(preset));
    min = {corners.x, corners.y};
    max = {corners.z, corners.w};
    // `TopWide` has the corners (0, 1) and (1, 1), so its contact is (0.5, 1), the middle of the
    // top edge.
    contact = (min + max) * 0.5f;
}

void Anchors::Read(const FieldReader& reader) {
    if (reader.Value().IsString()) {
        *this = reader.As<Anchor>();
    } else if (reader.Elements().size() == 2) {
        *this = {reader.As<Vec2>(), reader.As<Vec2>()};
    } else {
        // As with a single point, the contact goes back to the centre; a preset brings its own.
        const auto corners = reader.As<Vec4>();
        *this = {{corners.x, corners.y}, {corners.z, corners.w}};
    }
}

void Edges::Read(const FieldReader& reader) {
    if (reader.Value().IsNumber() || reader.Elements().size() == 2) {
        // [10, 20] gives 10 at left and right and 20 at top and bottom.
        const Vec2 sides = reader.Value().IsNumber() ? Vec2(reader.As<float>()) : reader.As<Vec2>();
        *this = {sides.x, sides.y, sides.x, sides.y};
    } else {
        const auto sides = reader.As<Vec4>();
        *this = {sides.x, sides.y, sides.z, sides.w};
    }
}

} // namespace quietus
