#include "economy/rewards/BoxInfo.h"

#include "platform/content/Describe.h"
#include "platform/ui/Sprite.h"

namespace quietus {

void RewardRarityConfig::Describe(FieldVisitor& fields) {
    fields("Rarity", Probability, kAnyAmount); // a weight, whose sum bounds the draw
    fields("CountRange", CountRange, kAnyAmount);
    fields.InOrder(CountRange);
    DESCRIBE(fields, RewardableType);
    fields.MustName(RewardableType);
}

void BoxInfo::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Type);
    fields("RewardsCount", RewardsCount, Within{0, 100}); // each drawn, then shown card by card
    DESCRIBE(fields, ToOpenDiamondsCost, StoreBackground, IsRepeatable, HasSpins, Configs);
    fields.MayBeEmpty(StoreBackground);
}

} // namespace quietus
