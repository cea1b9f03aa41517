/*
 * Keeps a list of who is inside and tells characters when they become hidden or stop being so.
 * Trigger signals feed the virtual entry and exit handlers, and Hides filters whom they tell,
 * though not whom they list.
 */
#include "level/hiding/HidingPlace.h"

#include "characters/base/AbstractCharacter.h"
#include "level/triggers/CharacterTriggerCatchers.h"
#include "platform/content/Describe.h"

namespace quietus {

void HidingPlace::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _triggerHideCatcher, _hidePlaceType);
}

void HidingPlace::OnCreate() {
    _triggerHideCatcher->OnCharacterEntered.Connect(this, &HidingPlace::OnCharacterEntered);
    _triggerHideCatcher->OnCharacterExit.Connect(this, &HidingPlace::OnCharacterExit);
}

void HidingPlace::OnCharacterEntered(AbstractCharacter& character) {
    _charactersInTrigger.emplace_back(character);
    if (Hides(character)) {
        character.SetEnteredToHidePlace(true, _hidePlaceType);
    }
}

void HidingPlace::OnCharacterExit(AbstractCharacter& character) {
    // An exit by someone no longer listed, for instance after ReleaseOccupants, is ignored.
    if (std::erase(_charactersInTrigger, &character) > 0 && Hides(character)) {
        character.SetEnteredToHidePlace(false, _hidePlaceType);
    }
}

void HidingPlace::ReleaseOccupants() {
    // The list is emptied first, so an exit that arrives during the loop finds nobody to release
    // twice.
    for (const Ref<AbstractCharacter>& character : std::exchange(_charactersInTrigger, {})) {
        if (character && Hides(*character)) {
            character->SetEnteredToHidePlace(false, _hidePlaceType);
        }
    }
}

} // namespace quietus
