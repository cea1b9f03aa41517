/*
 * Hides the player and blinds other characters while they are inside a trigger volume. A list
 * holds whoever is inside, so that OnDispersed can run the exit for those still there when the
 * cloud goes.
 */
#include "player/throwables/SmokeComplex.h"

#include "characters/base/AbstractCharacter.h"
#include "core/container/DIContainer.h"
#include "flow/config/Configs.h"
#include "level/lights/LevelLightSwitcherModel.h"
#include "level/triggers/CharacterTriggerCatchers.h"

namespace quietus {

void SmokeComplex::Init(const Configs& configs) {
    _configs = configs;
    Release();
    _charactersTriggerCatcher->OnCharacterEntered.Connect(this, &SmokeComplex::OnCharacterEnter);
    _charactersTriggerCatcher->OnCharacterExit.Connect(this, &SmokeComplex::OnCharacterExit);
}

void SmokeComplex::OnCharacterEnter(AbstractCharacter& character) {
    _charactersInSmoke.emplace_back(character);
    if (character.IsPlayer()) {
        character.SetEnteredToHidePlace(true, HidePlaceType::Smoke);
    } else if (!character.IsBlinded() && !character.IsKilled()) {
        character.SetBlind(true);
    }
}

void SmokeComplex::OnCharacterExit(AbstractCharacter& character) {
    std::erase(_charactersInSmoke, &character);
    if (character.IsPlayer()) {
        character.SetEnteredToHidePlace(false, HidePlaceType::Smoke);
        return;
    }
    const bool isLit = DIContainer::AsSingle<LevelLightSwitcherModel>()->IsLightActive();
    // With the lights off, an enemy leaving the smoke stays blind unless its settings let it see
    // in the dark. With them on, sight returns at once.
    if (!character.IsKilled() && (isLit || _configs->LightSwitchSettings.SeesInTheDark(character.GetEnemyData()))) {
        character.SetBlind(false);
    }
}

// A destroyed volume reports no exits.
void SmokeComplex::OnDispersed() {
    // The list is taken out of the member first, because OnCharacterExit erases from that member
    // and would break a loop over it.
    for (const Ref<AbstractCharacter>& character : std::exchange(_charactersInSmoke, {})) {
        if (character) {
            OnCharacterExit(*character);
        }
    }
}

} // namespace quietus
