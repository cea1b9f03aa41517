#pragma once

#include "characters/base/AbstractCharacter.h"
#include "platform/physics/Collider.h"

namespace quietus {

// The player, alive or dead, if this is the collider of their body; otherwise null.
inline Ref<AbstractCharacter> PlayerOf(const Collider& collider) {
    const Ref<AbstractCharacter> character = collider.GetComponent<AbstractCharacter>();
    return character && character->IsPlayer() ? character : nullptr;
}

// The character whose collider this is, if it is alive and can be hurt; otherwise null.
inline Ref<AbstractCharacter> VictimOf(const Collider& collider) {
    const Ref<AbstractCharacter> character = collider.GetComponent<AbstractCharacter>();
    return character && character->IsAttackable() && !character->IsKilled() ? character : nullptr;
}

} // namespace quietus
