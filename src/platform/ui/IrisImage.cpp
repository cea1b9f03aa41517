/*
 * Draws the cover as concentric bands from the middle outwards, each blending from its inner
 * contour's colour to its outer one's. Colours, dimming and the size of the opening are read from
 * the material at every Paint, and the tint is kept there too.
 */
#include "platform/ui/IrisImage.h"

#include "platform/content/Describe.h"
#include "platform/render/material/Material.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/paint/Painter.h"

namespace quietus {
namespace {

constexpr int kIrisSegments = 96;
constexpr float kIrisRimShare = 0.025f; // of the distance to a corner
constexpr float kIrisFeather = 3.f;     // canvas units

Painter::Contour IrisCircle(Vec2 center, float radius, const Color& color) {
    Painter::Contour circle;
    for (int segment = 0; segment < kIrisSegments; ++segment) {
        const Vec3 outward = DirectionOfYaw(360.f * static_cast<float>(segment) / kIrisSegments);
        // Radii below 0 collapse to the centre, so bands of a closed iris vanish instead of
        // turning inside out.
        circle.push_back({center + Vec2(outward.x, outward.z) * std::max(radius, 0.f), color});
    }
    return circle;
}

} // namespace

void IrisImage::Describe(FieldVisitor& fields) {
    Graphic::Describe(fields);
    DESCRIBE(fields, _material);
}

Material& IrisImage::GetMaterial() const {
    return *_material;
}

Color IrisImage::Tint() const {
    return _material->Tint();
}

void IrisImage::SetTint(const Color& tint) {
    _material->SetTint(tint);
}

void IrisImage::Paint(Painter& painter) const {
    const Color cover = Tint();
    const Color rim = _material->GetColor(ShaderProperty::PatternColor);
    const float dimming = Clamp01(_material->GetFloat(ShaderProperty::CentralPointAlpha));
    // Cubed, so the opening darkens late: a dimming of 0.5 gives an eighth of the cover's alpha,
    // and 1 gives all of it.
    const Color opening = cover.WithAlpha(cover.a * dimming * dimming * dimming);

    const Rect area = RectTransform::AreaOf(GetNode());
    const float corner = Length(area.Size()) / 2.f;
    const float rimWidth = corner * kIrisRimShare;
    // The closed end is negative so that the rim disappears too: with a corner at 1000 the rim is
    // 25 wide and the radius ends at -28, which puts the rim's outer feather at 0.
    const float radius = Lerp(corner, -rimWidth - kIrisFeather, _material->GetFloat(ShaderProperty::Interpolator));

    Painter::Contour inner = IrisCircle(area.Center(), 0.f, opening);
    for (const auto& [distance, color] : {std::pair{radius, opening},
                                          {radius + kIrisFeather, rim},
                                          {radius + rimWidth, rim},
                                          {radius + rimWidth + kIrisFeather, cover},
                                          {2.f * corner, cover}}) {
        Painter::Contour outer = IrisCircle(area.Center(), distance, color);
        painter.DrawBand(outer, inner);
        // The next band starts on this very contour, which leaves no gap between them.
        inner = std::move(outer);
    }
}

} // namespace quietus
