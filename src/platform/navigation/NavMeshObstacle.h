#pragma once

#include "platform/object/Component.h"
#include "platform/physics/Shape.h"

namespace quietus {

// An upright box cut out of the navigation mesh while it is enabled: a shut door, a whole pane. It takes effect at
// once, and follows its node.
class NavMeshObstacle final : public Component {
public:
    void Describe(FieldVisitor& fields) override;
    int ExecutionOrder() const override { return kPlatformOrder; }

    Shape WorldShape() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnNodeChanged() override;

    Vec3 _center{0.f};
    Vec3 _size{1.f};
};

} // namespace quietus
