#pragma once

#include "platform/object/Component.h"

namespace quietus {

class Collider;
class NavMeshObstacle;

// A door's leaf. The way is blocked or freed at once, and the swing follows.
class KeyDoor final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Open() { SetOpen(true); }
    void Close() { SetOpen(false); }

private:
    void OnFrame() override;
    void SetOpen(bool isOpen);

    Ref<NavMeshObstacle> _obstacle;
    Ref<Node> _doorRotator;
    Ref<Collider> _collider;
    float _animationSpeed = 15.f;      // per second
    float _rotationDestination = 90.f; // degrees of yaw when open
    float _targetRotation = 0.f;
};

} // namespace quietus
