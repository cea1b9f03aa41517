#pragma once

#include "platform/object/Component.h"
#include "platform/object/Signal.h"
#include "platform/physics/ContactListener.h"

namespace quietus {

// Sits on a volume that can be shot, and reports the projectiles, instant shots and explosions that reach it.
class BulletsTriggerCatcher final : public Component, public ContactListener {
public:
    // The hit's world position and direction. An explosion has no direction.
    Signal<const Vec3&, const Vec3&> OnBulletEntered;

    // Read by the projectile: whether it ends here or flies on.
    bool IsDestroyBulletAfterCollision = false;

    void Describe(FieldVisitor& fields) override;

    // For hits that are not projectiles.
    void RaiseEvent(const Vec3& pos, const Vec3& dir) const { OnBulletEntered.Raise(pos, dir); }

private:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace quietus
