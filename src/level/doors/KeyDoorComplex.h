#pragma once

#include "platform/object/Component.h"

namespace quietus {

class AbstractCharacter;
class ButtonPushable;
class DoorTriggerCatcher;
class EnemyTriggerCatcher;
class KeyDoor;
class Material;
class Renderer;

// A locked door, with its key and its pressure plate; a level may leave either out. The key opens it as the player
// walks up. The plate holds it open, and shuts it when released, whatever opened it.
class KeyDoorComplex final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    // Without a material the leaf keeps its own.
    void Init(const Ref<Material>& doorMaterial);
    bool IsOpened() const { return _isOpened; }
    bool IsPickedUpKey() const { return _isPickedUpKey; }

private:
    void OnFrame() override;

    void PickUpKey(AbstractCharacter& player);
    void Unlock(AbstractCharacter& player);
    void StepOnButton(AbstractCharacter& character);
    void StepOffButton(AbstractCharacter& character);
    void DeactivateButton();
    void OpenDoor();

    Ref<DoorTriggerCatcher> _openTriggerCatcher;
    Ref<EnemyTriggerCatcher> _keyTriggerEnter;
    Ref<ButtonPushable> _openButton;
    Ref<Material> _onButtonMaterial;
    Ref<Material> _offButtonMaterial;
    Ref<KeyDoor> _door;
    Ref<Node> _keyObject;
    Ref<Node> _lockObject;
    Ref<Renderer> _doorRenderer;

    std::vector<Ref<AbstractCharacter>> _charactersInButton;
    bool _isOpened = false;
    bool _isPickedUpKey = false;
};

} // namespace quietus
