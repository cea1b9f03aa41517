#include "flow/config/AbilititesShopConfigs.h"

#include "platform/content/Describe.h"

namespace quietus {

void AbilititesShopConfigs::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, MoneyByAbilitiesReward, RandomizationSpeed);
    fields("Randoms", Randoms, Within{0, 200}); // the panel waits for all of them
    DESCRIBE(fields, LevelIDOfFreeAbilities);
}

} // namespace quietus
