/*
 * Counts the characters on a plate from its trigger's signals, and passes those signals on to the
 * owner. A count rather than a flag keeps the cap down until the last one leaves.
 */
#include "level/doors/ButtonPushable.h"

#include "level/triggers/CharacterTriggerCatchers.h"
#include "platform/content/Describe.h"
#include "platform/render/Renderer.h"

namespace quietus {

void ButtonPushable::Describe(FieldVisitor& fields) {
    FloorButton::Describe(fields);
    DESCRIBE(fields, _buttonTrigger);
    fields.Needs<Renderer>(_buttonToMove); // painted with the state of what it works
}

void ButtonPushable::Init() {
    _buttonTrigger->OnCharacterEntered.Connect(this, [this](AbstractCharacter& character) {
        // The count changes before the signal is raised, so a handler that ticks the plate already
        // sees the new state.
        ++_charactersInButtonCounter;
        OnCharacterEntered.Raise(character);
    });
    _buttonTrigger->OnCharacterExit.Connect(this, [this](AbstractCharacter& character) {
        --_charactersInButtonCounter;
        OnCharacterExit.Raise(character);
    });
}

void ButtonPushable::SetMaterial(const Ref<Material>& material) const {
    _buttonToMove->GetComponent<Renderer>()->SetMaterial(material);
}

} // namespace quietus
