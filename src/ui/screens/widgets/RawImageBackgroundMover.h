// Scrolls a tiled background. All movers share one offset, so the pattern runs on from one screen to the next.
#pragma once

#include "platform/object/Component.h"

namespace quietus {

class RawImage;

class RawImageBackgroundMover final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    Vec2 _movementDirection{1.f};
    float _movementSpeed = 0.05f; // tiles a second
    Ref<RawImage> _image;         // the one on this node unless set
};

} // namespace quietus
