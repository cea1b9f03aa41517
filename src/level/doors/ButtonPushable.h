#pragma once

#include "level/doors/FloorButton.h"
#include "platform/object/Signal.h"

namespace quietus {

class AbstractCharacter;
class ButtonTriggerCatcher;
class Material;

// A pressure plate. It stays down while anyone, alive or dead, rests on it. Its owner initialises and ticks it.
class ButtonPushable final : public FloorButton {
public:
    Signal<AbstractCharacter&> OnCharacterEntered;
    Signal<AbstractCharacter&> OnCharacterExit;

    void Describe(FieldVisitor& fields) override;

    void Init();
    void Tick() const { MoveCap(_charactersInButtonCounter != 0); }
    void SetMaterial(const Ref<Material>& material) const;
    // Lets it rise after its occupant has vanished, which no trigger reports.
    void Release() { _charactersInButtonCounter = 0; }

private:
    Ref<ButtonTriggerCatcher> _buttonTrigger;
    int _charactersInButtonCounter = 0;
};

} // namespace quietus
