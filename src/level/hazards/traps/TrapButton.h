#pragma once

#include "level/doors/FloorButton.h"
#include "platform/object/Signal.h"

namespace quietus {

class ButtonTriggerCatcher;
class Material;
class Renderer;

// Fires its trap when anyone steps on it, then takes a while to re-arm. The trap initialises and ticks it.
class TrapButton final : public FloorButton {
public:
    Signal<> OnButtonTriggered;

    void Describe(FieldVisitor& fields) override;

    // The seconds that it takes to re-arm.
    void Init(float delayTimer);
    void Tick();
    void CharacterEnter();
    void CharacterExit() { _hasCharacterInTrigger = false; }

private:
    void SetArmed(bool isArmed);

    Ref<ButtonTriggerCatcher> _triggerCatcher;
    Ref<Material> _onMaterial;
    Ref<Material> _offMaterial;
    Ref<Renderer> _buttonRenderer;

    bool _hasCharacterInTrigger = false;
    bool _isActive = true;
    float _delay = 0.f;
    float _currentDelayTimer = 0.f;
};

} // namespace quietus
