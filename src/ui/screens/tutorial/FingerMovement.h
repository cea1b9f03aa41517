#pragma once

#include "platform/object/Component.h"

#include <vector>

namespace quietus {

// Moves a finger round a closed path, to act out a gesture.
class FingerMovement final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

private:
    void OnEnable() override;
    void OnFrame() override;
    Vec3 TargetPosition() const;

    std::vector<Ref<Node>> _path;
    Ref<Node> _finger;
    float _movementSpeed = 20.f; // units a second
    std::size_t _currentTargetPathID = 0;
};

} // namespace quietus
