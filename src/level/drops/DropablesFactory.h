#pragma once

#include "core/container/IDependency.h"
#include "economy/EconomyEnums.h"
#include "platform/math/Math.h"
#include "platform/object/Ref.h"

#include <vector>

namespace quietus {

class Configs;
class Dropable;

// Makes the world drops for a list of reward kinds.
class DropablesFactory final : public Object, public IDependency {
public:
    void Inject() override;
    void Init(const Configs& configs);

    // The drops come inactive, grouped by entry. Each entry gets its kind's amount or, at constant capacity, a box's.
    // A kind that the configs have no drop for refuses them. Levels make their drops as they are set up.
    std::vector<Ref<Dropable>> CreateWorldDropables(const Vec3& position,
                                                    const std::vector<RewardableType>& rewardTypes,
                                                    bool isConstantCapacity, bool isShowLight, bool isFromBoxes) const;

private:
    Ref<const Configs> _configs;
};

} // namespace quietus
