/*
 * Draws a noise's full reach once as a round fan, then animates it through two shader values until
 * the ring has run its time. `Show` sets the shape and the fixed values and starts `Expand`, which
 * ends by destroying the node.
 */
#include "characters/noise/NoiseField.h"

#include "flow/config/CharacterSettings.h"
#include "platform/render/material/Material.h"
#include "platform/time/Time.h"

namespace quietus {

namespace {

constexpr float kRingHeight = 0.05f;
constexpr float kFullSpeedRange = 4.f; // wider rings take longer
constexpr float kSlowestExpansion = 0.1f;
constexpr float kFullCircle = 360.f; // degrees

} // namespace

void NoiseField::Describe(FieldVisitor& fields) {
    _fan.Describe(fields);
}

void NoiseField::Show(const NoiseSettings& settings, const Vec3& position, float noiseRange) {
    GetNode().SetPosition(WithY(position, kRingHeight));
    _fan.Draw(GetNode(), kFullCircle, noiseRange);

    Material& material = _fan.GetMaterial();
    material.SetVector(ShaderProperty::RingPosition, {position.x, position.z, 0.f, 0.f});
    material.SetFloat(ShaderProperty::RingMaxRange, noiseRange);

    // A range of 4 or less gives 1, a range of 8 gives 0.5, and from 40 upwards it stays at 0.1.
    const float speedMultiplier = std::max(kFullSpeedRange / std::max(noiseRange, kFullSpeedRange), kSlowestExpansion);
    StartRoutine(Expand(&settings, settings.ExpandSpeed * speedMultiplier));
}

// The settings are part of an asset, and outlive every ring.
Routine NoiseField::Expand(const NoiseSettings* settings, float speed) {
    // The timer is the share of the ring's life, from 0 to 1, and its speed sets the length: at
    // 0.5 the ring lasts two seconds.
    for (float timer = 0.f; timer <= 1.f; timer += speed * Time::DeltaTime()) {
        Material& material = _fan.GetMaterial();
        material.SetFloat(ShaderProperty::RingExpansion, settings->NoiseCircleExtentionCurve.Evaluate(timer));
        material.SetFloat(ShaderProperty::RingAlpha, settings->NoiseCircleAlphaCurve.Evaluate(timer));
        AWAIT(NextFrame{});
    }
    GetNode().Destroy();
}

} // namespace quietus
