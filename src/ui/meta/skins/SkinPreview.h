#pragma once

#include "platform/content/Template.h"
#include "platform/object/Component.h"
#include "ui/meta/preview/ScenesPreviewCreator.h"

namespace quietus {

class SkinRotationField;

// The posing model on the skin details screen. A drag turns it, and it coasts to a stop when let go.
class SkinPreview final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    // Replaces the model. A look that is yet to be earned shows faintly.
    void Show(const Template<Skin>& skin, bool isLockedLook);
    void Clear() { _skinScene.DestroyScene(); }
    void PlaySelectedAnimation() const;

private:
    void OnFrame() override;

    Template<SkinScene> _scene;
    Ref<RawImage> _skinPreviewImage;
    Ref<SkinRotationField> _skinRotationField;
    float _skinRotationDragSpeed = 100.f; // degrees a pixel
    float _skinRotationLerpCoef = 8.f;    // per second

    ScenesPreviewCreator _skinScene;
    Ref<Skin> _createdSkin;
    float _currentRotationPower = 0.f; // degrees a frame
};

} // namespace quietus
