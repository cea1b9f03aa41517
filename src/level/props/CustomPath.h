#pragma once

#include "platform/object/Component.h"

namespace quietus {

// The points that a guard or a boss walks or looks along, or that a security camera sweeps. Each has a place and a
// direction to face.
class CustomPath final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    // In world space. An index outside the path throws.
    Vec3 GetPointPos(int pointID) const { return _points.at(pointID)->Position(); }
    Vec3 GetPointForward(int pointID) const { return _points.at(pointID)->Forward(); }
    int GetPointsAmount() const { return static_cast<int>(_points.size()); }

    // Makes the node's children the points, in their order.
    void ResetPathInChild() { _points = GetNode().Children(); }

private:
    std::vector<Ref<Node>> _points;
};

} // namespace quietus
