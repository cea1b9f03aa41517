#pragma once

#include "core/container/IDependency.h"
#include "platform/object/Object.h"
#include "player/abilities/AbilityType.h"

namespace quietus {

// The abilities on offer before a level, and those that the player owns.
class AbilitiesSystem final : public Object, public IDependency {
public:
    void Inject() override;

    bool HasAbility(AbilityType type) const;
};

} // namespace quietus
