#pragma once

#include "platform/object/Component.h"
#include "platform/object/Signal.h"

namespace quietus {

class ButtonWrapper;

// An offer that sits in the shop, and that can also be shown as a popup with a close button.
class ClosableOffer : public Component {
public:
    Signal<> OnClosed;

    void Describe(FieldVisitor& fields) override;

    // Shows the close button.
    void ShowClosableInfo();
    // Shrinks away, then deactivates its node and raises `OnClosed`.
    void Close();

protected:
    // Goes at once, and tells whoever is waiting for it to close.
    void Withdraw();

private:
    void OnCreate() override;

    Ref<ButtonWrapper> _closeButton;
};

} // namespace quietus
