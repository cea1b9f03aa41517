/*
 * Draws one picture at the node, turned by the node or toward the camera, and skips it when out of
 * view.
 */
#include "platform/render/effects/SpriteRenderer.h"

#include "platform/content/Describe.h"
#include "platform/render/frame/DrawQueue.h"

namespace quietus {

void SpriteRenderer::Describe(FieldVisitor& fields) {
    FlatRenderer::Describe(fields);
    DESCRIBE(fields, _sprite, _stamp, _size, _facing);
    fields.MayBeEmpty(_sprite);
}

void SpriteRenderer::Submit(DrawQueue& queue) const {
    const Mat4& toWorld = GetNode().WorldMatrix();
    Vec3 right = toWorld[0] * (_size.x / 2.f);
    Vec3 up = toWorld[_facing == Facing::Up ? 2 : 1] * (_size.y / 2.f);
    if (_facing == Facing::Camera) {
        // Only the directions come from the camera; the lengths keep the node's scale.
        right = queue.view.Right() * Length(right);
        up = queue.view.Up() * Length(up);
    }
    // Corners lie at most |right| + |up| from the centre on each axis, so twice that encloses the
    // quad at any turn.
    if (queue.view.Sees(Bounds::FromCenter(Position(), 2.f * (glm::abs(right) + glm::abs(up))))) {
        AddPicture(queue.flat, PictureOf(_sprite, _stamp), Position(), right, up, FullTint(), Additive());
        EndLayer(queue, Position());
    }
}

} // namespace quietus
