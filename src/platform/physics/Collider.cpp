/*
 * Turns a node's placement and a collider's own fields into a world-space shape, and keeps the
 * physics world told of changes. Enabling adds the collider to the index, and later changes only
 * mark it stale there, so its indexed shape is recomputed when the index next catches up.
 */
#include "platform/physics/Collider.h"

#include "platform/content/Describe.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace quietus {

void Collider::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _center, _isTrigger);
}

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    OnNodeChanged();
}

void Collider::SetCenter(const Vec3& center) {
    _center = center;
    OnNodeChanged();
}

Bounds Collider::WorldBounds() const {
    const Shape shape = WorldShape();
    return Bounds::FromCenter(shape.center, shape.Extents() * 2.f);
}

Ref<RigidBody> Collider::AttachedBody() const {
    return GetComponentInParent<RigidBody>();
}

void Collider::OnNodeChanged() {
    // A collider that is off has no entry to mark; OnEnable makes one, which is stale from the
    // start.
    if (IsActiveAndEnabled()) {
        PhysicsWorld::Instance().colliders.MarkChanged(*this);
    }
}

void Collider::OnEnable() {
    GetNode().ReportChanges();
    PhysicsWorld::Instance().colliders.Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld& world = PhysicsWorld::Instance();
    // A fixture holds a bare pointer to this collider, so it has to go before the collider does.
    world.dynamics.Remove(*this);
    world.colliders.Remove(*this);
}

void BoxCollider::Describe(FieldVisitor& fields) {
    Collider::Describe(fields);
    DESCRIBE(fields, _size);
}

Shape BoxCollider::WorldShape() const {
    return Shape::Box(WorldCenter(), GetNode().Rotation(), _size * GetNode().WorldScale() / 2.f);
}

void BoxCollider::SetSize(const Vec3& size) {
    _size = size;
    OnNodeChanged();
}

void SphereCollider::Describe(FieldVisitor& fields) {
    Collider::Describe(fields);
    DESCRIBE(fields, _radius);
}

Shape SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(GetNode().WorldScale());
    // A radius of 0.5 under the scale (1, -3, 2) becomes 0.5 * 3 = 1.5.
    return Shape::Sphere(WorldCenter(), _radius * std::max({scale.x, scale.y, scale.z}));
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    OnNodeChanged();
}

void CapsuleCollider::Describe(FieldVisitor& fields) {
    Collider::Describe(fields);
    DESCRIBE(fields, _radius, _height);
}

Shape CapsuleCollider::WorldShape() const {
    const Vec3 scale = glm::abs(GetNode().WorldScale());
    const float radius = _radius * std::max(scale.x, scale.z);
    // A height of 2 and a radius of 0.5 at scale 1 leave 2 / 2 - 0.5 = 0.5, half of the straight
    // part between the caps.
    return Shape::Capsule(WorldCenter(), GetNode().Rotation(), radius, _height * scale.y / 2.f - radius);
}

} // namespace quietus
