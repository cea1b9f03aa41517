#pragma once

#include "platform/render/effects/FlatRenderer.h"
#include "platform/render/effects/Stamp.h"

namespace quietus {

// A picture in the world: a sprite, or without one a stamp.
class SpriteRenderer final : public FlatRenderer {
public:
    enum class Facing {
        Node,   // upright in the node's x and y, to be read looking along its forward
        Camera, // however the node is turned
        Up      // lying in the node's x and z
    };

    void Describe(FieldVisitor& fields) override;

    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(const Ref<Sprite>& sprite) { _sprite = sprite; }

    void Submit(DrawQueue& queue) const override;

private:
    Ref<Sprite> _sprite;
    Stamp _stamp = Stamp::Disc;
    Vec2 _size{1.f}; // world units that the picture's longer side takes, before the node's scale
    Facing _facing = Facing::Node;
};

} // namespace quietus
