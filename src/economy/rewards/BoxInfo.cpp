#include "economy/rewards/BoxInfo.h"

#include "platform/content/Describe.h"
#include "platform/ui/Sprite.h"

namespace quietus {

void RewardRarityConfig::Describe(FieldVisitor& fields) {
    fields("Rarity", Probability);
    DESCRIBE(fields, CountRange, RewardableType);
}

void BoxInfo::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Type, RewardsCount, ToOpenDiamondsCost, StoreBackground, IsRepeatable, HasSpins, Configs);
}

} // namespace quietus
