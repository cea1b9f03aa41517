/*
 * Each helper does one frame's share of the work, covering part of the way that is left, so a
 * state has to call it on every update.
 */
#include "characters/bosses/BossManeuvers.h"

#include "characters/enemies/base/HostileCharacter.h"
#include "flow/config/EnemyData.h"
#include "platform/time/Time.h"

namespace quietus {

namespace {

constexpr float kViewRestoreSpeed = 5.f; // per second
constexpr float kSquareTurnSpeed = 10.f; // per second
// The cosine of about 0.8 degrees.
constexpr float kSquarelyFacingDot = 0.9999f;

} // namespace

void RestoreViewAngle(HostileCharacter& boss) {
    FieldOfViewRadiusesResolver& views = boss.Views();
    views.SetAngle(Lerp(views.GetViewAngle(), boss.Data().FOVAngle, kViewRestoreSpeed * Time::DeltaTime()));
}

bool TurnSquarelyTo(HostileCharacter& boss, const Vec3& direction) {
    const Vec3 facing = Normalized(Flat(direction));
    // A direction with no horizontal part counts as faced, so a caller that waits for true is not
    // held up.
    if (IsZero(facing) || glm::dot(Flat(boss.Forward()), facing) > kSquarelyFacingDot) {
        return true;
    }
    Node& body = boss.GetNode();
    body.SetRotation(Slerp(body.Rotation(), LookRotation(facing), kSquareTurnSpeed * Time::DeltaTime()));
    return false;
}

} // namespace quietus
