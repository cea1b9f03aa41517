#pragma once

#include "platform/object/Component.h"

namespace quietus {

// What the plates and pads of doors, lights and traps share: a cap that eases between two heights.
class FloorButton : public Component {
public:
    void Describe(FieldVisitor& fields) override;

protected:
    // One frame of the cap's travel.
    void MoveCap(bool isDown) const;

    Ref<Node> _buttonToMove;

private:
    Ref<Node> _buttonPressedPoint;
    Ref<Node> _buttonDefaultPoint;
};

} // namespace quietus
