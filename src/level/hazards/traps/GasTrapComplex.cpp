/*
 * Runs a timed burst of gas over a set of vents. A button press reaches ActivateTrap, which opens
 * the vents and starts the timer; the vents report characters to TryDamage, and Tick counts down,
 * closes the vents and deals the listed hits. The timer and the list of characters are the state
 * that ties these steps together.
 */
#include "level/hazards/traps/GasTrapComplex.h"

#include "characters/base/AbstractCharacter.h"
#include "characters/base/CharacterDamageInfo.h"
#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "flow/config/Configs.h"
#include "level/hazards/traps/GasTrapDamager.h"
#include "platform/content/Describe.h"
#include "platform/time/Time.h"

namespace quietus {

void GasTrapComplex::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _isPlaySoundFromPoint, _soundPoint);
}

void GasTrapComplex::LocalInit() {
    _traps = GetComponentsInChildren<GasTrapDamager>();
    for (const Ref<GasTrapDamager>& vent : _traps) {
        vent->Init(*_config, {this, &GasTrapComplex::TryDamage});
    }
}

std::optional<Vec3> GasTrapComplex::SoundSource() const {
    return _isPlaySoundFromPoint ? std::optional(_soundPoint->Position()) : std::nullopt;
}

void GasTrapComplex::ActivateTrap() {
    BaseTrap::ActivateTrap();
    IAudioManager& audio = *DIContainer::AsSingle<IAudioManager>();
    if (const std::optional<Vec3> source = SoundSource()) {
        audio.PlaySoundInPosition("GasTrap_Distance", *source);
    } else {
        audio.PlaySound("GasTrap");
    }
    // Replaces the time left instead of adding to it: with a setting of 4, a press at 1 second
    // left gives 4 seconds, not 5.
    _damageTimer = _config->TrapSettings.GasTrapDamageTimer;
    // Vents that are on already puff again, or the prolonged gas would be invisible.
    for (const Ref<GasTrapDamager>& vent : _traps) {
        vent->SetActive(true);
    }
}

void GasTrapComplex::SetActiveTraps(bool value) const {
    for (const Ref<GasTrapDamager>& vent : _traps) {
        // Tick asks for this on each idle frame, so vents already in the wanted state are skipped.
        if (vent->Activated() != value) {
            vent->SetActive(value);
        }
    }
}

void GasTrapComplex::Tick() {
    BaseTrap::Tick();
    // Closing waits for the tick after the timer drops below zero: 0.01 less a frame of 0.02 gives
    // -0.01, and the next tick shuts the vents.
    if (_damageTimer >= 0.f) {
        _damageTimer -= Time::DeltaTime();
    } else {
        SetActiveTraps(false);
    }
    DamageCharacters();
}

void GasTrapComplex::TryDamage(AbstractCharacter& character) {
    if (std::ranges::count(_characterToDamage, &character, &Ref<AbstractCharacter>::Get) == 0) {
        _characterToDamage.emplace_back(character);
    }
}

void GasTrapComplex::DamageCharacters() {
    // Empties the list before the first hit, so a character reported while damage is being dealt
    // waits for the next call instead of changing the list under the loop.
    for (const Ref<AbstractCharacter>& character : std::exchange(_characterToDamage, {})) {
        if (character) {
            character->TakeDamage(_config->TrapSettings.GasTrapDamage, DamageTypes::Toxic, {"GasTrap"}, Position());
        }
    }
}

} // namespace quietus
