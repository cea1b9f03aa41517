#pragma once

#include "platform/math/Math.h"

#include <string>

namespace quietus {

// Who or what dealt a hit. It travels with every hit and death, for the drops' direction and for analytics.
struct CharacterDamageInfo {
    std::string Reason = "DEFAULT_REASON";
    Vec3 KillerPos{0.f};
    bool IsDirectionalKill = false; // the victim's drops fly away from `KillerPos`
};

} // namespace quietus
