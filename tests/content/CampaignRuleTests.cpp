#include "characters/base/AbstractCharacter.h"
#include "economy/EconomyTest.h"
#include "flow/levels/Level.h"
#include "flow/progress/MissionsContainer.h"
#include "level/exits/ExitController.h"
#include "platform/content/Content.h"
#include "platform/ui/Sprite.h"

namespace quietus {

// What the game relies on in its catalogue of levels, without checking it at run time.

namespace {

class CampaignRules : public EconomyTest {
protected:
    static const MissionsGroup& Campaign() {
        return Content::Load<MissionsContainer>("campaign/Catalogue")->GetGroups().at(MissionsContainer::kCampaign);
    }
};

TEST_F(CampaignRules, EveryLevelHasOneExitAndShowsOnTheMap) {
    for (int mission = 0; mission < Campaign().GetMissionsAmount(); ++mission) {
        for (const LevelDefinition& level : Campaign().GetMissionDefinitions(mission)) {
            SCOPED_TRACE(level.LevelPrefab.Name());
            EXPECT_TRUE(level.GetLevelMapIcon() && level.GetLevelMapBackgroundIcon());
            const Level& authored = level.LevelPrefab.Prototype();
            EXPECT_EQ(authored.GetComponentsInChildren<ExitController>(Search::IncludeInactive).size(), 1U);
        }
    }
}

TEST_F(CampaignRules, TheFirstMissionFeedsTheTutorials) {
    const std::vector<LevelDefinition>& levels = Campaign().GetMissionDefinitions(0);
    EXPECT_TRUE(
        levels.front().LevelPrefab.Prototype().GetComponentInChildren<AbstractCharacter>(Search::IncludeInactive))
        << "the first exit opens on the last kill";
    const auto firstWithAbilities = std::ranges::find_if(levels, &LevelDefinition::IsAbilityLevel);
    EXPECT_EQ(firstWithAbilities - levels.begin(), 2) << "the free roll is on global level 3";
    EXPECT_THAT(levels.back().ExtraRewards, ::testing::Contains(RewardableType::BoxNinja));
    EXPECT_FALSE(levels.back().ResetChestTimerOnReward) << "the box must be ready to open";
}

} // namespace

} // namespace quietus
