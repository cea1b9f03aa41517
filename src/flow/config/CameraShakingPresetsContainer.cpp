/*
 * Finds how the camera should shake for a given cause, and lists the preset fields for content.
 */
#include "flow/config/CameraShakingPresetsContainer.h"

#include "flow/config/FirstOfType.h"
#include "platform/content/Describe.h"

namespace quietus {

CameraShakingPreset CameraShakingPresetsContainer::GetPresetByName(CameraShakingType type) const {
    const CameraShakingPreset* preset = FirstOfType(_presets, &CameraShakingPreset::Type, type);
    // The fallback has type None with zero duration and power, so callers need no null check.
    return preset ? *preset : CameraShakingPreset();
}

void CameraShakingPreset::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Type, Duration, Power);
}

void CameraShakingPresetsContainer::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _presets);
}

} // namespace quietus
