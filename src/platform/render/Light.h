#pragma once

#include "platform/math/Color.h"
#include "platform/object/Component.h"

namespace quietus {

// The scene's sun, which shines along its node's forward. Its colour and intensity scale all the light there is, the
// sky's too: white at 1 is the usual warm key and cool fill. Of several, the first enabled counts.
class Light final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    Color Tint() const { return _color; }
    void SetTint(const Color& tint) { _color = tint; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Color _color;
    float _intensity = 1.f;
};

} // namespace quietus
