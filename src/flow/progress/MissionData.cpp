#include "flow/progress/MissionData.h"

#include "flow/config/PlayerKillRewardsConfig.h"
#include "platform/content/Describe.h"
#include "platform/ui/Sprite.h"

#include <algorithm>

namespace quietus {

void MissionDefinition::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, IsAbilityLevel, IsBossLevel, IsBonusLevel, IsTutorialLevel, IsDiamondLevel, IsRewardBoxLevel,
             LevelmapBackgroundSprite, LevelmapIcon);
    fields.MayBeEmpty(LevelmapBackgroundSprite);
    fields.MayBeEmpty(LevelmapIcon);
}

void LevelDefinition::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, Definitions, LevelPrefab, ExtraRewards, ResetChestTimerOnReward);
    fields.SetUpApart(LevelPrefab); // a level that cannot be made is refused on its own panel
    fields.Needs(Definitions, 1);   // the map shows the level as the first, or the last if it is special
}

bool LevelDefinition::IsExtraRewardsContainsChest() const {
    using enum RewardableType;
    constexpr std::array kChests{BoxSlotSmall, BoxSlotBig, BoxGreen, BoxNinja, BoxKing};
    return std::ranges::find_first_of(ExtraRewards, kChests) != ExtraRewards.end();
}

bool LevelDefinition::Any(bool MissionDefinition::*flag) const {
    return std::ranges::any_of(Definitions, [flag](const Ref<MissionDefinition>& kind) { return (*kind).*flag; });
}

const MissionDefinition& LevelDefinition::KindOnMap() const {
    for (const Ref<MissionDefinition>& kind : Definitions) {
        if (kind->IsBossLevel) {
            return *kind;
        }
    }
    const bool isSpecial = IsRewardBoxLevel() || IsBonusLevel() || IsDiamondLevel();
    return isSpecial ? *Definitions.back() : *Definitions.at(0);
}

void MissionData::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, LevelDefinitions, MusicID, PlayerKillRewardsConfig);
    fields.MayBeEmpty(PlayerKillRewardsConfig);
}

// The level progress is held between a mission's first level and its last.
void MissionData::OnLoaded() {
    if (LevelDefinitions.empty()) {
        Refuse("LevelDefinitions", "a mission needs a level");
    }
}

} // namespace quietus
