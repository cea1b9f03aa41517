/*
 * Turns a list of reward kinds into prepared but inactive drops, looking up each kind's prefab and
 * amount in the configs. Inject registers the factory in the container, and Init must supply the
 * configs before drops are requested.
 */
#include "level/drops/DropablesFactory.h"

#include "core/container/DIContainer.h"
#include "flow/config/Configs.h"
#include "flow/config/FirstOfType.h"
#include "level/drops/Dropable.h"

namespace quietus {

void DropablesFactory::Inject() {
    DIContainer::Register<DropablesFactory>(this);
}

void DropablesFactory::Init(const Configs& configs) {
    _configs = configs;
}

std::vector<Ref<Dropable>> DropablesFactory::CreateWorldDropables(const Vec3& position,
                                                                  const std::vector<RewardableType>& rewardTypes,
                                                                  bool isConstantCapacity, bool isShowLight,
                                                                  bool isFromBoxes) const {
    const DropableConfigs& settings = _configs->DropableConfigs;
    std::vector<Ref<Dropable>> drops;
    for (const RewardableType type : rewardTypes) {
        const DropableTypeMap& row = NeededOfType(settings.DropablePrefabs, &DropableTypeMap::Type, type,
                                                  {*_configs, "DropableConfigs.DropablePrefabs", "Type"});
        // The amount is per entry, not per kind: with a box capacity of 5, a list naming one kind
        // twice gives ten drops.
        const int amount = isConstantCapacity ? settings.BoxDropCapacity : row.DropsAmount;
        for (int i = 0; i < amount; ++i) {
            Dropable& drop = *row.DropablePrefab.Instantiate(position, kNoRotation);
            // The kind is in place before Init runs, and the drop is switched off only afterwards.
            drop.Type = type;
            drop.Init(*_configs, isShowLight, isFromBoxes);
            drop.GetNode().SetActive(false);
            drops.emplace_back(drop);
        }
    }
    return drops;
}

} // namespace quietus
