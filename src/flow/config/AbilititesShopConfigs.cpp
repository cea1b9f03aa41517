#include "flow/config/AbilititesShopConfigs.h"

#include "platform/content/Describe.h"

namespace quietus {

void AbilititesShopConfigs::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, MoneyByAbilitiesReward, RandomizationSpeed, Randoms, LevelIDOfFreeAbilities);
}

} // namespace quietus
