#pragma once

#include "platform/math/Math.h"

#include <vector>

namespace quietus {

class Configs;

// The arc of a throw, as a list of points. It ends at the first wall or, unbroken, in the air at nine tenths of the
// way.
struct ParabolaData {
    static constexpr int MaxPointsCount = 20;

    void Sample(const Vec3& from, const Vec3& to, const Configs& configs);

    std::vector<Vec3> ParabolaPoints;
    Vec3 AimPoint{0.f};
    Vec3 EndSurfaceNormal = kUp;
    bool IsPathBroken = false;
};

} // namespace quietus
