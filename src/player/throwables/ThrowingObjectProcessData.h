#pragma once

#include "platform/object/Node.h"
#include "player/throwables/ParabolaData.h"
#include "player/throwables/ThrowableTypes.h"

namespace quietus {

class ThrowablesUseController;

// One thrown item. It flies along its arc and lands at the end or, with no ground there, falls away without effect.
class ThrowingObjectProcessData {
public:
    ThrowingObjectProcessData(Node& object, ThrowableTypes type, ParabolaData arc);

    void Update(const Configs& configs, const ThrowablesUseController& effects);
    void Discard() const;
    // It has landed, been lost, or gone with its scene.
    bool IsOver() const { return !_object; }

private:
    void FlyAlongArc(float step);
    bool IsGroundInReach(const Configs& configs) const;
    void Land(const ThrowablesUseController& effects) const;
    void FlyToEmpty(float step);

    Ref<Node> _object;
    ThrowableTypes _flyingObjectType;
    ParabolaData _arc;
    Vec3 _spin; // degrees a second
    std::size_t _currentFlyingPoint = 1;
    float _toEmptyFlyingTimer = 3.f; // seconds
    bool _isFlyingToEmpty = false;
};

} // namespace quietus
