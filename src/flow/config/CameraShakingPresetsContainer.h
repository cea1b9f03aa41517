#pragma once

#include "platform/content/Asset.h"
#include "player/camera/CameraShakingType.h"

#include <vector>

namespace quietus {

struct CameraShakingPreset {
    CameraShakingType Type = CameraShakingType::None;
    float Duration = 0.f; // seconds
    float Power = 0.f;    // degrees

    void Describe(FieldVisitor& fields);
};

// How long and how hard the camera shakes for each cause.
class CameraShakingPresetsContainer final : public Asset {
public:
    // A still shake when there is no preset of that type.
    CameraShakingPreset GetPresetByName(CameraShakingType type) const;

    void Describe(FieldVisitor& fields) override;

private:
    std::vector<CameraShakingPreset> _presets;
};

} // namespace quietus
