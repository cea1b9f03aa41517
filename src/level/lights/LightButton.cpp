/*
 * Turns the player's steps on a pad into a switch signal and remembers whether they are still on
 * it, which Tick uses to place the cap. Other characters neither switch it nor press it down.
 */
#include "level/lights/LightButton.h"

#include "characters/base/AbstractCharacter.h"
#include "level/triggers/CharacterTriggerCatchers.h"
#include "platform/content/Describe.h"

namespace quietus {

void LightButton::Describe(FieldVisitor& fields) {
    FloorButton::Describe(fields);
    DESCRIBE(fields, _triggerCatcher);
}

void LightButton::Init() {
    _triggerCatcher->OnCharacterEntered.Connect(this, [this](const AbstractCharacter& character) {
        if (character.IsPlayer()) {
            OnButtonSwitch.Raise();
            _isPlayerOn = true;
        }
    });
    _triggerCatcher->OnCharacterExit.Connect(this, [this](const AbstractCharacter& character) {
        if (character.IsPlayer()) {
            _isPlayerOn = false;
        }
    });
}

} // namespace quietus
