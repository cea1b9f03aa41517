/*
 * Names a material's fields to the content visitor and, once they are loaded, checks them and
 * turns the authored colours into the properties that shaders read.
 */
#include "platform/render/material/Material.h"

#include "platform/content/Describe.h"
#include "platform/object/Statics.h"

namespace quietus {

Material& Material::Default() {
    return Statics::Get<Material>();
}

void Material::Describe(FieldVisitor& fields) {
    fields("color", _authored.base);
    fields("emission", _authored.emission);
    fields("patternColor", _authored.pattern);
    fields("cap", _authored.cap);
    fields("shading", _style.shading);
    fields("blend", _style.blend);
    fields("pattern", _style.pattern);
    fields("patternSize", _style.patternSize);
    fields("role", _style.role);
    fields("twoSided", _style.isTwoSided);
    fields("onTop", _style.isOnTop);
    fields("queue", _style.queue);
}

void Material::OnLoaded() {
    if (_style.patternSize <= 0.f) {
        throw std::invalid_argument("\"patternSize\" must be above 0");
    }
    // In the mesh shader only the lit Shade calls Pattern, so elsewhere one would silently not
    // show.
    if (_style.pattern != Pattern::None && _style.shading != Shading::Lit) {
        throw std::invalid_argument("only a lit material can have a pattern");
    }
    // Both shapes fade through alpha, which needs blending. Additive stays as authored, since it
    // blends too.
    if ((_style.shading == Shading::Fan || _style.shading == Shading::Ring) && _style.blend == Blend::Opaque) {
        _style.blend = Blend::Transparent;
    }
    // The member's initialiser ran before loading, on the default colours, so the block is built
    // anew. This drops whatever was set on it earlier.
    _properties = PropertiesOf(_authored);
}

PropertyBlock Material::PropertiesOf(const AuthoredColors& colors) {
    PropertyBlock properties;
    properties.SetColor(ShaderProperty::BaseColor, colors.base);
    properties.SetColor(ShaderProperty::EmissionColor, colors.emission);
    properties.SetColor(ShaderProperty::PatternColor, colors.pattern);
    properties.SetColor(ShaderProperty::CapColor, colors.cap);
    return properties;
}

} // namespace quietus
