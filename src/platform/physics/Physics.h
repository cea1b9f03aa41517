#pragma once

#include "platform/math/Math.h"
#include "platform/object/Layer.h"
#include "platform/object/Ref.h"

#include <limits>
#include <optional>
#include <vector>

namespace quietus {

class Collider;

enum class Triggers { Hit, Ignore };

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0.f};
    Vec3 normal{0.f};
    float distance = 0.f;
};

// Exact questions about the enabled colliders, as they stand at this moment. A ray's direction may have any length
// (zero hits nothing), and a ray ignores a collider that it starts in.
class Physics {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::max();

    static std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kUnlimited,
                                             LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Hit);
    // The nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = kUnlimited,
                                              LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Hit);
    static std::optional<RaycastHit> Linecast(const Vec3& from, const Vec3& to, LayerMask mask = LayerMask::All(),
                                              Triggers triggers = Triggers::Hit);

    // In the order in which the colliders were enabled.
    static std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, LayerMask mask = LayerMask::All(),
                                                    Triggers triggers = Triggers::Hit);
    static bool CheckSphere(const Vec3& center, float radius, LayerMask mask = LayerMask::All(),
                            Triggers triggers = Triggers::Hit);

    static Vec3 Gravity();

    // For `Application`: moves the rigid bodies, then reports collisions and triggers.
    static void Step(float seconds);
};

} // namespace quietus
