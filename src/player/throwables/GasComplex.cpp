/*
 * Deals toxic damage to a character at the moment it enters the cloud; staying inside costs
 * nothing more.
 */
#include "player/throwables/GasComplex.h"

#include "characters/base/AbstractCharacter.h"
#include "level/triggers/CharacterTriggerCatchers.h"

namespace quietus {
namespace {

// A share of the lifetime: with 10 seconds, entering at 7.9 hurts and at 8.1 does not.
constexpr float kHarmlessFromAge = 0.8f;

} // namespace

void GasComplex::Init(float damage) {
    _damage = damage;
    Release();
    _charactersTriggerCatcher->OnCharacterEntered.Connect(this, &GasComplex::OnCharacterEnter);
}

void GasComplex::OnCharacterEnter(AbstractCharacter& character) {
    if (Age() < kHarmlessFromAge) {
        character.TakeDamage(_damage, DamageTypes::Toxic, {.Reason = "gas_throwable", .KillerPos = Position()},
                             Position());
    }
}

} // namespace quietus
