/*
 * Builds the camera-facing or level band that lines and trails hand over as points, one quad
 * between each two neighbours, coloured and sized by each point's progress.
 */
#include "platform/render/effects/RibbonRenderer.h"

#include "platform/content/Describe.h"
#include "platform/render/effects/Stamp.h"
#include "platform/render/frame/DrawQueue.h"

namespace quietus {

void RibbonRenderer::Describe(FieldVisitor& fields) {
    FlatRenderer::Describe(fields);
    DESCRIBE(fields, _width, _widthCurve, _startColor, _endColor, _soft, _flat);
}

void RibbonRenderer::SetColors(const Color& start, const Color& end) {
    _startColor = start;
    _endColor = end;
}

void RibbonRenderer::AddRibbon(DrawQueue& queue, std::span<const RibbonPoint> points) const {
    // The cut through the middle of a round stamp gives the band smooth edges.
    const Picture picture = PictureOf(_soft ? Stamp::Soft : Stamp::Disc);
    const float middle = picture.uv.Center().x;
    const Color tint = FullTint();

    std::array<FlatVertex, 2> previous;
    for (size_t i = 0; i < points.size(); ++i) {
        const auto& [position, progress] = points[i];
        // Runs from the previous point to the next, so a corner's edge is set across the average
        // of both directions and adjoining quads share it. The end points use their one neighbour.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        // Perpendicular to both the band and the line of sight, which turns its face to the eye;
        // half the width goes to either side.
        const Vec3 side = Normalized(glm::cross(Normalized(along), _flat ? kUp : queue.view.Eye() - position)) *
                          (_width * _widthCurve.Evaluate(progress) / 2.f);
        const Color color = Lerp(_startColor, _endColor, progress) * tint;
        const std::array edge{FlatVertex(position - side, {middle, picture.uv.min.y}, color, Additive()),
                              FlatVertex(position + side, {middle, picture.uv.max.y}, color, Additive())};
        if (i > 0) {
            // The corners go round the outline, so the new edge is taken in reverse. A single
            // point adds nothing.
            queue.flat.AddQuad(picture.texture, {previous[0], previous[1], edge[1], edge[0]});
        }
        previous = edge;
    }
}

} // namespace quietus
