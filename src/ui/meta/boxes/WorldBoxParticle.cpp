/*
 * Plays a box's effects on request, passing over those that are not set, and grows the light by
 * tweening its scale along two curves.
 */
#include "ui/meta/boxes/WorldBoxParticle.h"

#include "platform/content/Describe.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/time/Tweens.h"

namespace quietus {
namespace {

constexpr float kLightsDelay = 1.f; // seconds

} // namespace

void WorldBoxParticle::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _mainParticle, _starsParticle, _lightsParticle, _lightsXCurve, _lightsYCurve,
             _lightsApperanceDuration);
    fields.MayBeEmpty(_mainParticle);
    fields.MayBeEmpty(_starsParticle);
    fields.MayBeEmpty(_lightsParticle);
}

void WorldBoxParticle::PlayMain() {
    if (_mainParticle) {
        _mainParticle->Play();
    }
    if (_lightsParticle) {
        // Puts the light at the start of its curves at once, so it does not stand at an earlier
        // size through the delay.
        ScaleLights(0.f);
        Tweens::Value(this, 0.f, 1.f, _lightsApperanceDuration, [this](float progress) { ScaleLights(progress); })
            .SetEase(Ease::Linear)
            .SetDelay(kLightsDelay);
    }
}

void WorldBoxParticle::PlayOpen() {
    if (_starsParticle) {
        _starsParticle->Play();
    }
}

// One curve drives both x and z, which keeps the shaft as deep as it is wide. PlayMain checks for
// the light before calling this.
void WorldBoxParticle::ScaleLights(float progress) {
    const float width = _lightsXCurve.Evaluate(progress);
    _lightsParticle->GetNode().SetLocalScale({width, _lightsYCurve.Evaluate(progress), width});
}

} // namespace quietus
