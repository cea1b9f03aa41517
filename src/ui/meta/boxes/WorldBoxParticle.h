#pragma once

#include "platform/math/Curve.h"
#include "platform/object/Component.h"

// One effect of a box's opening: a main burst, stars for each reward, and a shaft of light that grows out of the box.
// Each of the three is optional.
namespace quietus {

class ParticleSystem;

class WorldBoxParticle final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    // The main burst, and a second later the light.
    void PlayMain();
    // The stars.
    void PlayOpen();

private:
    void ScaleLights(float progress);

    Ref<ParticleSystem> _mainParticle;
    Ref<ParticleSystem> _starsParticle;
    Ref<ParticleSystem> _lightsParticle;
    Curve _lightsXCurve;
    Curve _lightsYCurve;
    float _lightsApperanceDuration = 1.f; // seconds
};

} // namespace quietus
