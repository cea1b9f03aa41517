#pragma once

#include "platform/content/Asset.h"
#include "platform/render/material/MaterialStyle.h"
#include "platform/render/material/PropertyBlock.h"

namespace quietus {

// How a surface is drawn: see docs/art.md. Changing one changes everything that shares it; `Renderer::OwnMaterial`
// gives a renderer a copy. A solid material turns see-through by itself when its tint's alpha drops.
class Material final : public Asset {
public:
    // Lit and white, so that a model shows its own colours.
    static Material& Default();

    void Describe(FieldVisitor& fields) override;

    // The property "_BaseColor".
    Color Tint() const { return GetColor(ShaderProperty::BaseColor); }
    void SetTint(const Color& tint) { SetColor(ShaderProperty::BaseColor, tint); }

    Color GetColor(PropertyId id) const { return _properties.GetColor(id); }
    float GetFloat(PropertyId id) const { return _properties.GetFloat(id); }
    Vec4 GetVector(PropertyId id) const { return _properties.GetVector(id); }
    void SetColor(PropertyId id, const Color& value) { _properties.SetColor(id, value); }
    void SetFloat(PropertyId id, float value) { _properties.SetFloat(id, value); }
    void SetVector(PropertyId id, const Vec4& value) { _properties.SetVector(id, value); }

    void SetQueue(int queue) { _style.queue = queue; }

    const MaterialStyle& Style() const { return _style; }
    const PropertyBlock& Properties() const { return _properties; }

private:
    struct AuthoredColors {
        Color base;
        Color emission = Color::Clear();
        Color pattern = Color::Clear();
        Color cap = Color::Clear();
    };

    void OnLoaded() override;
    static PropertyBlock PropertiesOf(const AuthoredColors& colors);

    MaterialStyle _style;
    AuthoredColors _authored;
    PropertyBlock _properties = PropertiesOf(_authored);
};

} // namespace quietus
