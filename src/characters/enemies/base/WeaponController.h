#pragma once

#include "platform/object/Component.h"

#include <vector>

namespace quietus {

// The root of a weapon's model. It knows where the shots leave.
class WeaponController final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    const std::vector<Ref<Node>>& ShootPoints() const { return _shootPoints; }
    Node& FirstShootPoint() const { return *_shootPoints.at(0); }

private:
    std::vector<Ref<Node>> _shootPoints;
};

} // namespace quietus
