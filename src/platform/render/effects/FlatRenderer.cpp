/*
 * Adds blending, on-top and queue settings to a renderer, and closes its flat triangles as one
 * layer under those settings.
 */
#include "platform/render/effects/FlatRenderer.h"

#include "platform/content/Describe.h"
#include "platform/render/frame/DrawQueue.h"

namespace quietus {

void FlatRenderer::Describe(FieldVisitor& fields) {
    Renderer::Describe(fields);
    DESCRIBE(fields, _additive, _onTop, _queue);
}

void FlatRenderer::EndLayer(DrawQueue& queue, const Vec3& centre) const {
    queue.EndFlatLayer({.isOnTop = _onTop, .queue = _queue}, centre);
}

} // namespace quietus
