#pragma once

#include "platform/math/Color.h"
#include "platform/object/Component.h"

namespace quietus {

class CanvasGroup;
class Image;

// The tint and the vignette that cover the screen while the level's lights are off. Its node is inactive otherwise.
class LightOffOverlay final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    // Also makes it clear.
    void SetColors(const Color& bgColor, const Color& vignetteColor) const;
    // Fades in or out, by that much opacity a second.
    void SetActive(bool value, float changeSpeed);

private:
    void OnFrame() override;

    Ref<Image> _bg;
    Ref<Image> _vignetteOverlay;
    Ref<CanvasGroup> _canvasGroup;

    float _changeSpeed = 0.f;
    bool _isTurnOff = true;
};

} // namespace quietus
