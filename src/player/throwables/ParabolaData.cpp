/*
 * Samples a throw's arc in short straight segments and stops at the first wall one of them meets.
 */
#include "player/throwables/ParabolaData.h"

#include "flow/config/Configs.h"
#include "platform/physics/Physics.h"

namespace quietus {

void ParabolaData::Sample(const Vec3& from, const Vec3& to, const Configs& configs) {
    const ThrowableConfigs& settings = configs.ThrowableConfigs;
    // Height grows with distance: a throw of half the clamp distance rises half the maximum.
    const float peak = Distance(from, to) / settings.ThrowDistanceClamp * settings.ParabolaMaxHeight;
    const auto point = [&](int index) {
        const float t = static_cast<float>(index) / MaxPointsCount;
        // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so peak is the greatest lift.
        return Lerp(from, to, t) + kUp * (peak * 4.f * t * (1.f - t));
    };

    ParabolaPoints.clear();
    AimPoint = to;
    EndSurfaceNormal = kUp;
    IsPathBroken = false;
    for (int i = 1; i < MaxPointsCount; ++i) {
        if (const auto hit =
                Physics::Linecast(point(i - 1), point(i), configs.LayersSettings.WallsLayer, Triggers::Ignore)) {
            EndSurfaceNormal = hit->normal;
            IsPathBroken = true;
            ParabolaPoints.push_back(hit->point);
            return;
        }
        ParabolaPoints.push_back(point(i - 1));
    }
}

} // namespace quietus
