/*
 * Tilts a clump's blades for a while after the player enters its trigger. The entry handler takes
 * the player's position and speed and starts Wave on the owning chunk, so Init has to supply the
 * chunk and the settings first.
 */
#include "level/hiding/GrassBox.h"

#include "characters/base/AbstractCharacter.h"
#include "flow/config/PresentationSettings.h"
#include "level/hiding/GrassChunk.h"
#include "level/triggers/CharacterTriggerCatchers.h"
#include "platform/content/Describe.h"
#include "platform/time/Time.h"

namespace quietus {
namespace {

constexpr float kSwayPerSpeed = 12.f;   // degrees for each unit a second
constexpr float kSwayFollowRate = 10.f; // per second

} // namespace

void GrassBox::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _triggerCatcher, _wavingContainerTransform);
}

void GrassBox::Init(const GrassBoxData& data, GrassChunk& chunk) {
    _grassBoxData = data;
    _grassChunk = chunk;
    _triggerCatcher->OnCharacterEntered.Connect(this, &GrassBox::OnCharacterEntered);
}

void GrassBox::SetYRotation(float degrees) const {
    GetNode().SetLocalEulerAngles(kUp * degrees);
}

void GrassBox::OnCharacterEntered(AbstractCharacter& character) {
    if (character.IsPlayer()) {
        // Two waves at once would both turn the same blades, so the older one ends first.
        _wavingRoutine.Stop();
        _wavingRoutine =
            _grassChunk->StartRoutine(Wave(character.Position(), character.GetMovementMagnitude() * kSwayPerSpeed));
    }
}

Routine GrassBox::Wave(Vec3 pushedFrom, float strength) {
    const Vec3 direction = Normalized(Flat(Position() - pushedFrom));
    const GrassBoxData& data = *_grassBoxData;
    for (float t = 0.f; t <= 1.f;) {
        // Time advances before the curve is read, so the last pass can go past 1: with a duration
        // of 2 and frames of 0.5, t runs 0.25, 0.5, 0.75, 1, 1.25.
        t += Time::DeltaTime() / data.WavingDuration;
        const float angle = std::clamp(data.WavingPower * data.WavingStillnessCurve.Evaluate(t) * strength,
                                       -data.MaxWavingAngle, data.MaxWavingAngle);
        Node& blades = *_wavingContainerTransform;
        // Eases from the present rotation, so a wave that replaces another starts without a jump.
        blades.SetLocalRotation(
            Lerp(blades.LocalRotation(), Euler(angle * direction), kSwayFollowRate * Time::DeltaTime()));
        AWAIT(NextFrame{});
    }
}

} // namespace quietus
