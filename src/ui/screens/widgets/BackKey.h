// Lets the back key click the button on its node, whenever a finger could. Whatever covers the button, be it a popup, a
// tutorial or the curtain, keeps the key from it too. Popups on a `PanelManager`'s stack have no need of it.
#pragma once

#include "platform/object/Component.h"

namespace quietus {

class BackKey final : public Component {
public:
    // True for the first to ask in a frame in which the key went down, so that one press goes back one step.
    static bool TakePress();

    void Describe(FieldVisitor& fields) override;

private:
    void OnFrame() override;
    bool IsUncovered() const;
};

} // namespace quietus
