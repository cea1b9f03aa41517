// Covers its rectangle with a whole texture: what a camera sees, or a sprite that repeats and can scroll.
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace quietus {

class Camera;

class RawImage final : public Graphic {
public:
    void Describe(FieldVisitor& fields) override;

    Color Tint() const override { return _color; }
    void SetTint(const Color& tint) override { _color = tint; }

    void SetSprite(const Ref<Sprite>& sprite) { _sprite = sprite; }
    // One that draws into a texture. It takes precedence over the sprite.
    void SetCamera(const Ref<Camera>& camera) { _camera = camera; }

    // How far the sprite has scrolled, in tiles.
    Vec2 UvOffset() const { return _uvOffset; }
    void SetUvOffset(Vec2 offset) { _uvOffset = offset; }

    void Paint(Painter& painter) const override;

private:
    Color _color;
    Ref<Sprite> _sprite;
    Ref<Camera> _camera;
    float _tileSize = 0.f; // canvas units; 0 stretches one tile over the rectangle
    Vec2 _uvOffset{0.f};
};

} // namespace quietus
