/*
 * Ties a vent's particles to the volume that detects victims. Init sets the puff's length, passes
 * the owner's callback to the trigger and leaves the vent closed; from then on SetActive drives
 * both.
 */
#include "level/hazards/traps/GasTrapDamager.h"

#include "flow/config/Configs.h"
#include "level/triggers/TouchingCharacter.h"
#include "platform/content/Describe.h"
#include "platform/render/effects/ParticleSystem.h"

namespace quietus {
namespace {

constexpr float kEmittingShare = 0.25f; // of the gas's time; the cloud lingers for the rest

} // namespace

void SingularDamageTrigger::OnTriggerEnter(Collider& other) {
    if (const Ref<AbstractCharacter> victim = VictimOf(other)) {
        OnCharacterEntered.Raise(*victim);
    }
}

void GasTrapDamager::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _gasParticle, _damageTrigger);
}

void GasTrapDamager::Init(const Configs& configs, Callback<AbstractCharacter&> damageCallback) {
    // With 4 seconds of gas the vent emits for 1.
    _gasParticle->SetDuration(configs.TrapSettings.GasTrapDamageTimer * kEmittingShare);
    _damageTrigger->OnCharacterEntered.Connect(std::move(damageCallback));
    SetActive(false);
}

void GasTrapDamager::SetActive(bool value) {
    // Closing does not touch the particles, so gas already in the air fades by itself.
    if (value) {
        _gasParticle->Play();
    }
    _isActivated = value;
    _damageTrigger->GetNode().SetActive(value);
}

} // namespace quietus
