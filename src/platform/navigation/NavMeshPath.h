#pragma once

#include "platform/math/Math.h"

#include <vector>

namespace quietus {

enum class NavMeshPathStatus {
    Complete,
    Partial, // the target is on the mesh but cut off: the corners lead as near as one can get
    Invalid, // an end is too far from the mesh: there are no corners
};

// The answer to a path query: the corners to walk through, starting where the walker stands.
struct NavMeshPath {
    bool IsComplete() const { return status == NavMeshPathStatus::Complete; }

    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    std::vector<Vec3> corners;
};

} // namespace quietus
