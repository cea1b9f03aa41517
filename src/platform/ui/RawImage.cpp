/*
 * Draws the camera's texture if there is one to show and otherwise the sprite, so a camera that is
 * switched off lets the sprite through.
 */
#include "platform/ui/RawImage.h"

#include "platform/content/Describe.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/paint/Painter.h"

namespace quietus {

void RawImage::Describe(FieldVisitor& fields) {
    Graphic::Describe(fields);
    DESCRIBE(fields, _color, _sprite, _camera, _tileSize);
    fields.MayBeEmpty(_camera);
    fields.MayBeEmpty(_sprite);
}

void RawImage::Paint(Painter& painter) const {
    const Rect area = RectTransform::AreaOf(GetNode());
    if (const Texture* view = _camera && _camera->IsActiveAndEnabled() ? _camera->TargetTexture() : nullptr) {
        painter.DrawPicture(Picture::Whole(*view), area, _color);
    } else if (_sprite) {
        Picture picture = Picture::Whole(_sprite->Tile());
        // An area of 300 by 200 with tiles of 100 spans 3 by 2 tiles. The offset's y is negated
        // because v runs downwards.
        picture.uv = Rect::FromSize({_uvOffset.x, -_uvOffset.y}, _tileSize > 0.f ? area.Size() / _tileSize : Vec2(1.f));
        painter.DrawPicture(picture, area, _color);
    }
}

} // namespace quietus
