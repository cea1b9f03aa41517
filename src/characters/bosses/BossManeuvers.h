#pragma once

#include "platform/math/Math.h"

// Single frames of what a boss does in several of its states.

namespace quietus {

class HostileCharacter;

// Eases the cones back to their full width.
void RestoreViewAngle(HostileCharacter& boss);
// True once the boss faces that way to within a degree.
bool TurnSquarelyTo(HostileCharacter& boss, const Vec3& direction);

} // namespace quietus
