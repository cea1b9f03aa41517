/*
 * Describes the light's colour and intensity, and keeps it in the Enabled list that
 * Camera::Collect reads.
 */
#include "platform/render/Light.h"

#include "platform/content/Describe.h"
#include "platform/render/frame/Enabled.h"

namespace quietus {

void Light::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _color, _intensity);
}

void Light::OnEnable() {
    Enabled<Light>::Add(*this);
}

void Light::OnDisable() {
    Enabled<Light>::Remove(*this);
}

} // namespace quietus
