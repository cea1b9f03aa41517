/*
 * Paints a curtain over the surface with a round opening at its centre, built from six concentric
 * rings of vertices joined by quads. The colours, the dimming and the size of the opening come
 * from PropertiesFor, and raising Interpolator from 0 to 1 closes the iris.
 */
#include "platform/render/effects/IrisRenderer.h"

#include "platform/render/flat/DrawList.h"
#include "platform/render/frame/Enabled.h"

namespace quietus {

void IrisRenderer::Paint(DrawList& list, const Vec2& surface) const {
    constexpr int kSegments = 96;
    constexpr float kRimShare = 0.025f; // of the distance to a corner
    constexpr float kFeather = 1.5f;    // pixels

    const PropertyBlock properties = PropertiesFor(0);
    const Color curtain = properties.GetColor(ShaderProperty::BaseColor);
    const Color rimTint = properties.GetColor(ShaderProperty::PatternColor);
    // The rim tint's alpha is the share of it mixed in, not its opacity, which stays the
    // curtain's.
    const Color rim = Lerp(curtain, rimTint.WithAlpha(curtain.a), rimTint.a);
    const float dimming = Clamp01(properties.GetFloat(ShaderProperty::CentralPointAlpha));
    // Cubed, so 0.5 leaves the opening an eighth of the curtain's alpha.
    const Color opening = curtain.WithAlpha(curtain.a * dimming * dimming * dimming);

    const float corner = Length(surface) / 2.f;
    const float rimWidth = corner * kRimShare;
    // The range ends below zero so that the rim closes too: with a corner of 1000 the rim is 25
    // wide, the radius ends at -28, and even the rim's outer feather is at -1.5.
    const float radius = Lerp(corner, -rimWidth - 2.f * kFeather, properties.GetFloat(ShaderProperty::Interpolator));
    const std::array<std::pair<float, Color>, 6> rings{{{0.f, opening},
                                                        {radius, opening},
                                                        {radius + kFeather, rim},
                                                        {radius + rimWidth, rim},
                                                        {radius + rimWidth + kFeather, curtain},
                                                        {2.f * corner, curtain}}};
    const auto vertex = [&](size_t ring, int segment) {
        // The last segment wraps round to the first vertex, so no seam opens.
        const Vec3 outward = DirectionOfYaw(360.f * static_cast<float>(segment % kSegments) / kSegments);
        const auto& [distance, color] = rings[ring];
        // Rings with a negative distance collapse onto the centre instead of turning inside out.
        return FlatVertex(surface / 2.f + Vec2(outward.x, outward.z) * std::max(distance, 0.f), Vec2(0.f), color);
    };
    for (size_t ring = 0; ring + 1 < rings.size(); ++ring) {
        for (int segment = 0; segment < kSegments; ++segment) {
            list.AddQuad(nullptr, {vertex(ring, segment), vertex(ring, segment + 1), vertex(ring + 1, segment + 1),
                                   vertex(ring + 1, segment)});
        }
    }
}

void IrisRenderer::OnEnable() {
    Enabled<IrisRenderer>::Add(*this);
}

void IrisRenderer::OnDisable() {
    Enabled<IrisRenderer>::Remove(*this);
}

} // namespace quietus
