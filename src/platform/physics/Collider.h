#pragma once

#include "platform/math/Shapes.h"
#include "platform/object/Component.h"
#include "platform/physics/Shape.h"

namespace quietus {

class RigidBody;

// A volume that follows its node, on its node's layer. Queries find it; a solid one stops rigid bodies and shapes the
// navigation mesh, and a trigger reports what overlaps it (see `ContactListener`).
class Collider : public Component {
public:
    void Describe(FieldVisitor& fields) override;
    int ExecutionOrder() const override { return kPlatformOrder; }

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    // In the node's space.
    const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& center);
    Vec3 WorldCenter() const { return GetNode().TransformPoint(_center); }

    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const;
    // The body on this node or the nearest above it; null when there is none.
    Ref<RigidBody> AttachedBody() const;

protected:
    void OnNodeChanged() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 _center{0.f};
    bool _isTrigger = false;
};

class BoxCollider final : public Collider {
public:
    void Describe(FieldVisitor& fields) override;
    Shape WorldShape() const override;

    const Vec3& Size() const { return _size; }
    void SetSize(const Vec3& size);

private:
    Vec3 _size{1.f};
};

// Scaled by its node's largest axis.
class SphereCollider final : public Collider {
public:
    void Describe(FieldVisitor& fields) override;
    Shape WorldShape() const override;

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    float _radius = 0.5f;
};

// Stands along its node's y axis.
class CapsuleCollider final : public Collider {
public:
    void Describe(FieldVisitor& fields) override;
    Shape WorldShape() const override;

    float Radius() const { return _radius; }
    float Height() const { return _height; }

private:
    float _radius = 0.5f;
    float _height = 2.f; // from tip to tip
};

} // namespace quietus
