// A switch that a tap flips. Its graphic shows while it is on.
#pragma once

#include "platform/object/Signal.h"
#include "platform/ui/controls/Control.h"

namespace quietus {

class Graphic;

class Toggle : public Control, public IPointerClickHandler {
public:
    Signal<bool> OnValueChanged;

    void Describe(FieldVisitor& fields) override;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);

protected:
    void OnCreate() override { ShowState(); }
    virtual void ShowState();

    Ref<Graphic> _graphic;

private:
    void OnPointerClick(const PointerEvent& event) override;

    bool _isOn = false;
};

} // namespace quietus
