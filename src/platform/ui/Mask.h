// Cuts what lies below its node to the node's rectangle, for drawing and for touches.
#pragma once

#include "platform/object/Component.h"

namespace quietus {

class Mask final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    float Radius() const { return _radius; }

private:
    float _radius = 0.f; // of the corners
};

} // namespace quietus
