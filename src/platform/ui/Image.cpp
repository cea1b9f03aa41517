/*
 * Painting takes one of four routes by fill amount and sprite: the whole image, a radial wedge, a
 * shortened shape or a clipped sprite. All but the shortened shape end in PaintIn, which picks
 * between shape, sliced sprite and proportioned sprite. The clipping routes take a mark first and
 * unwind to it, so that clips set by masks before Paint stay in force.
 */
#include "platform/ui/Image.h"

#include "platform/content/Describe.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/paint/Painter.h"

namespace quietus {

void Image::Describe(FieldVisitor& fields) {
    Graphic::Describe(fields);
    DESCRIBE(fields, _sprite, _stretch, _slice, _fillFrom, _fillAmount, _style);
    _style.Describe(fields);
    fields.MayBeEmpty(_sprite);
}

void Image::Paint(Painter& painter) const {
    const Rect area = RectTransform::AreaOf(GetNode());
    if (area.IsEmpty() || _fillAmount <= 0.f) {
        return;
    }
    if (_fillAmount >= 1.f) {
        PaintIn(painter, area);
    } else if (_fillFrom == FillFrom::Radial) {
        PaintWedge(painter, area);
    } else if (!_sprite) {
        painter.DrawShape(FilledPart(area), _style); // a bar keeps its rounded end
    } else {
        // A sprite is clipped instead of being drawn smaller, so its picture keeps its scale while
        // the gauge moves.
        const std::size_t mark = painter.ClipMark();
        painter.ClipTo(FilledPart(area));
        PaintIn(painter, area);
        painter.Unclip(mark);
    }
}

void Image::PaintIn(Painter& painter, const Rect& area) const {
    if (!_sprite) {
        painter.DrawShape(area, _style);
    } else if (_slice > 0.f) {
        PaintSliced(painter, area);
    } else {
        const Picture picture = _sprite->PictureAt(std::max(area.Width(), area.Height()) * painter.Density());
        const Vec2 zoom = area.Size() / picture.size;
        // The smaller zoom fits the whole picture: a 50 by 50 one in a 200 by 100 area has zooms 4
        // and 2 and is drawn 100 by 100, centred.
        const Vec2 size = _stretch ? area.Size() : picture.size * std::min(zoom.x, zoom.y);
        painter.DrawPicture(picture, Rect::FromSize(area.Center() - size / 2.f, size), _style.color);
    }
}

// A quarter at a time, since a clip must be convex.
void Image::PaintWedge(Painter& painter, const Rect& area) const {
    constexpr float kQuarter = 0.25f;
    // Long enough that the far side of a quarter's triangle still passes outside the area's
    // corners.
    const float reach = 2.f * Length(area.Size());
    const auto rayAt = [&](float turns) {
        return area.Center() + Vec2(std::sin(2.f * kPi * turns), std::cos(2.f * kPi * turns)) * reach;
    };
    const std::size_t mark = painter.ClipMark();
    // A fill of 0.6 takes three triangles: 0 to 0.25, 0.25 to 0.5 and 0.5 to 0.6.
    for (int quarter = 0; quarter < CeilToInt(_fillAmount / kQuarter); ++quarter) {
        const float from = static_cast<float>(quarter) * kQuarter;
        painter.ClipTo(std::array{area.Center(), rayAt(from), rayAt(std::min(from + kQuarter, _fillAmount))});
        PaintIn(painter, area);
        painter.Unclip(mark);
    }
}

void Image::PaintSliced(Painter& painter, const Rect& area) const {
    constexpr int kSlices = 3;
    const Picture whole = _sprite->PictureAt(kSlices * _slice * painter.Density());
    // Held to half the area so that the cuts never cross: a slice of 8 in a width of 10 gives
    // borders of 5 and an empty middle.
    const Vec2 border = glm::min(Vec2(_slice), area.Size() / 2.f);
    const std::array<Vec2, kSlices + 1> cuts{area.min, area.min + border, area.max - border, area.max};
    const Vec2 uvSize = whole.uv.Size() / static_cast<float>(kSlices);

    for (int row = 0; row < kSlices; ++row) {
        for (int column = 0; column < kSlices; ++column) {
            Picture part = whole;
            // Rows count from the bottom of the area but the picture's v from its top, so row 0
            // takes the last third.
            part.uv = Rect::FromSize(whole.uv.min + uvSize * Vec2(column, kSlices - 1 - row), uvSize);
            painter.DrawPicture(part, {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}},
                                _style.color);
        }
    }
}

Rect Image::FilledPart(const Rect& area) const {
    const int axis = _fillFrom == FillFrom::Left || _fillFrom == FillFrom::Right ? 0 : 1;
    // At a width of 200 and a fill of 0.25 this is 150; growing from the left, the part keeps the
    // left 50.
    const float emptyLength = area.Size()[axis] * (1.f - _fillAmount);
    Rect part = area;
    if (_fillFrom == FillFrom::Left || _fillFrom == FillFrom::Bottom) {
        part.max[axis] -= emptyLength;
    } else {
        part.min[axis] += emptyLength;
    }
    return part;
}

} // namespace quietus
