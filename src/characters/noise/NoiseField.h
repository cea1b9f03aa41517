#pragma once

#include "characters/vision/ViewFan.h"
#include "platform/object/Component.h"

namespace quietus {

struct NoiseSettings;

// The ring that spreads from a noise to show how far it carries. Walls cut it off, as they do the noise. It removes
// itself once it has run out.
class NoiseField final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Show(const NoiseSettings& settings, const Vec3& position, float noiseRange);

private:
    Routine Expand(const NoiseSettings* settings, float speed);

    ViewFan _fan;
};

} // namespace quietus
