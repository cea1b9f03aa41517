/*
 * Finds a character on the touching collider, asks the catcher's filter about it and raises the
 * matching signal. The stay signal is the exception and goes out unfiltered.
 */
#include "level/triggers/CharacterTriggerCatchers.h"

#include "characters/base/AbstractCharacter.h"
#include "platform/physics/Collider.h"

namespace quietus {
namespace {

bool IsLivePlayer(const AbstractCharacter& character) {
    return character.IsPlayer() && !character.IsKilled();
}

} // namespace

void CharacterTriggerCatcher::OnTriggerEnter(Collider& other) {
    if (const auto character = other.GetComponent<AbstractCharacter>(); character && ReportsEnter(*character)) {
        OnCharacterEntered.Raise(*character);
    }
}

void CharacterTriggerCatcher::OnTriggerExit(Collider& other) {
    // The exit asks `Reports`, not `ReportsEnter`, so with `EnemyTriggerCatcher` a player who came
    // in hidden, and raised no enter, can still raise an exit. Its listeners must expect an exit
    // without an enter.
    if (const auto character = other.GetComponent<AbstractCharacter>(); character && Reports(*character)) {
        OnCharacterExit.Raise(*character);
    }
}

void DoorsTriggerCatcher::OnTriggerStay(Collider& other) {
    if (const auto character = other.GetComponent<AbstractCharacter>()) {
        OnCharacterStay.Raise(*character);
    }
}

bool DoorTriggerCatcher::Reports(const AbstractCharacter& character) const {
    return IsLivePlayer(character);
}

bool EnemyTriggerCatcher::ReportsEnter(const AbstractCharacter& character) const {
    return IsLivePlayer(character) && !character.IsHide();
}

// A player who is dead by the time they leave raises no exit.
bool EnemyTriggerCatcher::Reports(const AbstractCharacter& character) const {
    return IsLivePlayer(character);
}

} // namespace quietus
