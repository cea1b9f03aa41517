/*
 * Shows a skin's model through a picture on the screen and turns it by the player's drag. Show
 * creates the model, and until then the animation and the frame update do nothing.
 */
#include "ui/meta/skins/SkinPreview.h"

#include "platform/content/Describe.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/RawImage.h"
#include "player/skin/Skin.h"
#include "ui/meta/preview/SkinRotationField.h"
#include "ui/meta/preview/SkinScene.h"

namespace quietus {
namespace {

constexpr float kLockedLookAlpha = 0.78125f;

} // namespace

void SkinPreview::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _scene, _skinPreviewImage, _skinRotationField, _skinRotationDragSpeed, _skinRotationLerpCoef);
}

void SkinPreview::Show(const Template<Skin>& skin, bool isLockedLook) {
    _skinPreviewImage->SetAlpha(isLockedLook ? kLockedLookAlpha : 1.f);
    _skinScene.SetPicture(_skinPreviewImage);
    _createdSkin = _skinScene.CreateSkinScene(_scene, skin);
}

void SkinPreview::PlaySelectedAnimation() const {
    if (_createdSkin) {
        _createdSkin->PlaySelectedAnimation();
    }
}

void SkinPreview::OnFrame() {
    if (!_createdSkin) {
        return;
    }
    // Both tests are needed: a pointer held down elsewhere must not turn the model. Holding still
    // gives a delta of 0, which stops the turning at once.
    if (Input::PointerHeld() && _skinRotationField->IsPressed()) {
        _currentRotationPower = -Input::PointerDelta().x * _skinRotationDragSpeed;
    } else {
        // Sheds a share of the speed each frame: with the default 8 and a frame of 1/60 second,
        // about 13 percent.
        _currentRotationPower = Lerp(_currentRotationPower, 0.f, _skinRotationLerpCoef * Time::DeltaTime());
    }
    _createdSkin->GetNode().Rotate(kUp * _currentRotationPower);
}

} // namespace quietus
