/*
 * Alternates between armed and re-arming. An entry while armed raises the signal and disarms the
 * button; Tick then counts up to the delay and arms it again. SetArmed is the one place that
 * changes the state, so timer and material stay in step with it.
 */
#include "level/hazards/traps/TrapButton.h"

#include "level/triggers/CharacterTriggerCatchers.h"
#include "platform/content/Describe.h"
#include "platform/render/Renderer.h"
#include "platform/render/material/Material.h"
#include "platform/time/Time.h"

namespace quietus {

void TrapButton::Describe(FieldVisitor& fields) {
    FloorButton::Describe(fields);
    DESCRIBE(fields, _triggerCatcher, _onMaterial, _offMaterial, _buttonRenderer);
}

void TrapButton::Init(float delayTimer) {
    _triggerCatcher->OnCharacterEntered.Connect(this, &TrapButton::CharacterEnter);
    _triggerCatcher->OnCharacterExit.Connect(this, &TrapButton::CharacterExit);
    _delay = delayTimer;
    SetArmed(true);
}

void TrapButton::CharacterEnter() {
    // Only an entry can fire, so someone who stays on the button through the re-arming does not
    // set it off again.
    if (_isActive) {
        OnButtonTriggered.Raise();
        SetArmed(false);
    }
    _hasCharacterInTrigger = true;
}

void TrapButton::Tick() {
    // The cap also stays down on an empty button until it is armed again.
    MoveCap(!_isActive || _hasCharacterInTrigger);
    if (!_isActive) {
        _currentDelayTimer += Time::DeltaTime();
        if (_currentDelayTimer >= _delay) {
            SetArmed(true);
        }
    }
}

void TrapButton::SetArmed(bool isArmed) {
    _isActive = isArmed;
    _currentDelayTimer = 0.f;
    _buttonRenderer->SetMaterial(isArmed ? _onMaterial : _offMaterial);
}

} // namespace quietus
