#pragma once

#include "level/doors/FloorButton.h"
#include "platform/object/Signal.h"

namespace quietus {

class ButtonTriggerCatcher;

// A pad that switches each time the player steps on it. Its owner initialises and ticks it.
class LightButton final : public FloorButton {
public:
    Signal<> OnButtonSwitch;

    void Describe(FieldVisitor& fields) override;

    void Init();
    void Tick() const { MoveCap(_isPlayerOn); }

private:
    Ref<ButtonTriggerCatcher> _triggerCatcher;
    bool _isPlayerOn = false;
};

} // namespace quietus
