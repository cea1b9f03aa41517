/*
 * Runs a door that opens by key or by plate, driven by trigger signals. Picking up the key sets a
 * flag that the door's trigger later checks, while the plate opens the door for its first occupant
 * and closes it after the last. The occupants are listed here, apart from the plate's own count,
 * so both have to be cleared together when a body vanishes.
 */
#include "level/doors/KeyDoorComplex.h"

#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "flow/services/VibrationManager.h"
#include "level/doors/ButtonPushable.h"
#include "level/doors/KeyDoor.h"
#include "level/triggers/CharacterTriggerCatchers.h"
#include "platform/content/Describe.h"
#include "platform/render/Renderer.h"
#include "platform/render/material/Material.h"
#include "player/PlayerContainer.h"

namespace quietus {

void KeyDoorComplex::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _openTriggerCatcher, _keyTriggerEnter, _openButton, _onButtonMaterial, _offButtonMaterial, _door,
             _keyObject, _lockObject, _doorRenderer);
}

void KeyDoorComplex::Init(const Ref<Material>& doorMaterial) {
    if (doorMaterial) {
        _doorRenderer->SetMaterial(doorMaterial);
    }
    _openTriggerCatcher->OnCharacterEntered.Connect(this, &KeyDoorComplex::Unlock);
    _keyTriggerEnter->OnCharacterEntered.Connect(this, &KeyDoorComplex::PickUpKey);
    _openButton->OnCharacterEntered.Connect(this, &KeyDoorComplex::StepOnButton);
    _openButton->OnCharacterExit.Connect(this, &KeyDoorComplex::StepOffButton);
    _openButton->Init();
    _openButton->SetMaterial(_offButtonMaterial);
    _lockObject->SetActive(true);
}

void KeyDoorComplex::OnFrame() {
    // Only a sole occupant is checked, since with more than one the others still hold the plate.
    if (_charactersInButton.size() == 1) {
        // A body that was disposed of leaves without a word.
        if (const Ref<AbstractCharacter>& last = _charactersInButton.front();
            !last || !last->GetNode().IsActiveInHierarchy()) {
            _charactersInButton.clear();
            // Resets the plate's own count as well, or its cap would stay down with nobody on it.
            _openButton->Release();
            DeactivateButton();
        }
    }
    if (_openButton->GetNode().IsActive()) {
        _openButton->Tick();
    }
}

void KeyDoorComplex::PickUpKey(AbstractCharacter& player) {
    // Marks the key as taken in the same step as the test, so a second entry does not repeat the
    // pickup.
    if (std::exchange(_isPickedUpKey, true)) {
        return;
    }
    DIContainer::AsSingle<IAudioManager>()->PlayRandomFromGroup("KeyPickup");
    // A reference cast throws std::bad_cast for any other kind of character, so this trigger has
    // to report only the player.
    dynamic_cast<PlayerContainer&>(player).SetActiveKeyOverHead(true);
    _keyTriggerEnter->GetNode().SetActive(false);
    _keyObject->SetActive(false);
}

void KeyDoorComplex::Unlock(AbstractCharacter& player) {
    // The key flag is never cleared, so after the plate has shut the door the player can open it
    // again by walking up.
    if (_isOpened || !_isPickedUpKey) {
        return;
    }
    DIContainer::AsSingle<IAudioManager>()->PlayRandomFromGroup("DoorUnlock");
    dynamic_cast<PlayerContainer&>(player).SetActiveKeyOverHead(false);
    OpenDoor();
}

void KeyDoorComplex::StepOnButton(AbstractCharacter& character) {
    _charactersInButton.emplace_back(character);
    // Only the change from nobody to one opens the door; a second character just joins the list.
    if (_charactersInButton.size() == 1) {
        _openButton->SetMaterial(_onButtonMaterial);
        OpenDoor();
    }
}

void KeyDoorComplex::StepOffButton(AbstractCharacter& character) {
    // Matches by identity. A character that is not listed removes nothing, and the test for an
    // empty plate still runs.
    if (const auto entry = std::ranges::find(_charactersInButton, &character, &Ref<AbstractCharacter>::Get);
        entry != _charactersInButton.end()) {
        _charactersInButton.erase(entry);
    }
    if (_charactersInButton.empty()) {
        DeactivateButton();
    }
}

void KeyDoorComplex::DeactivateButton() {
    _openButton->SetMaterial(_offButtonMaterial);
    _isOpened = false;
    _door->Close();
}

void KeyDoorComplex::OpenDoor() {
    _isOpened = true;
    _door->Open();
    // The lock stays hidden from here on, as closing the door does not bring it back.
    _lockObject->SetActive(false);
    DIContainer::AsSingle<VibrationManager>()->WorldButtonsPress();
}

} // namespace quietus
