/*
 * Checks the campaign's data in two ways. CampaignRules reads the level prefabs as they are
 * stored, without starting a game, and compares what they contain with what their definitions say.
 * BeforeTheStart launches the levels one by one and lets each run untouched, to find those in
 * which something goes wrong before the player acts.
 */
#include "characters/base/AbstractCharacter.h"
#include "characters/bosses/AbstractBoss.h"
#include "core/scene/Timer.h"
#include "economy/EconomyTest.h"
#include "flow/levels/Level.h"
#include "flow/progress/MissionsContainer.h"
#include "level/drops/DropableBox.h"
#include "level/exits/ExitController.h"
#include "level/hazards/lasers/LaserRaycaster.h"
#include "platform/content/Content.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Sprite.h"
#include "player/PlayerContainer.h"
#include "player/throwables/ThrowableTutorialPoint.h"
#include "support/game/GameplayTest.h"

namespace quietus {

// What the game relies on in its catalogue of levels, without checking it at run time.

namespace {

class CampaignRules : public EconomyTest {
protected:
    static const MissionsGroup& Campaign() {
        return Content::Load<MissionsContainer>("campaign/Catalogue")->GetGroups().at(MissionsContainer::kCampaign);
    }

    // Searches the prefab's prototype, so nothing is instantiated. Inactive objects count too,
    // since a level may switch them on later.
    template <class T>
    static std::vector<Ref<T>> AllIn(const LevelDefinition& level) {
        return level.LevelPrefab.Prototype().GetComponentsInChildren<T>(Search::IncludeInactive);
    }

    static void ForEachLevel(const std::function<void(const LevelDefinition&)>& check) {
        for (int mission = 0; mission < Campaign().GetMissionsAmount(); ++mission) {
            for (const LevelDefinition& level : Campaign().GetMissionDefinitions(mission)) {
                // Adds the prefab's name to each failure inside the check, which could not
                // otherwise tell which level it was given.
                SCOPED_TRACE(level.LevelPrefab.Name());
                check(level);
            }
        }
    }
};

TEST_F(CampaignRules, EveryLevelHasOneExitAndShowsOnTheMap) {
    ForEachLevel([](const LevelDefinition& level) {
        EXPECT_EQ(AllIn<ExitController>(level).size(), 1U);
        EXPECT_TRUE(level.GetLevelMapIcon() && level.GetLevelMapBackgroundIcon());
        // A level can have several definitions, and the map goes by the last one. If an earlier
        // one makes the level special but the last is plain, the two sides differ and the test
        // fails.
        const MissionDefinition& last = *level.Definitions.back();
        EXPECT_EQ(level.IsBonusLevel() || level.IsDiamondLevel() || level.IsRewardBoxLevel(),
                  last.IsBonusLevel || last.IsDiamondLevel || last.IsRewardBoxLevel)
            << "the map shows the last kind of a special level";
    });
}

TEST_F(CampaignRules, EveryMissionEndsInABossAndEveryLevelHoldsWhatItsKindPromises) {
    for (int mission = 0; mission < Campaign().GetMissionsAmount(); ++mission) {
        EXPECT_TRUE(Campaign().GetMissionDefinitions(mission).back().IsBossLevel()) << "mission " << mission;
    }
    ForEachLevel([](const LevelDefinition& level) {
        // Comparing both sides as booleans works in both directions: a boss level without a boss
        // fails, and so does a boss in a level that is not marked for one.
        EXPECT_EQ(!AllIn<AbstractBoss>(level).empty(), level.IsBossLevel()) << "its exit waits for a boss to die";
        EXPECT_EQ(AllIn<DropableBox>(level).size(), level.IsRewardBoxLevel() ? 1U : 0U);
    });
}

TEST_F(CampaignRules, LevelsAreLaidOutAsTheSetUpAssumes) {
    ForEachLevel([](const LevelDefinition& level) {
        const Level& authored = level.LevelPrefab.Prototype();
        for (const Ref<Node>& container : {authored.WallsContainer, authored.FloorsContainer}) {
            // Only direct children are visited, and each must carry the renderer on its own node,
            // not on one further down.
            for (const Ref<Node>& piece : container->Children()) {
                EXPECT_TRUE(piece->GetComponent<Renderer>()) << piece->Name();
            }
        }
        EXPECT_TRUE(AllIn<Light>(level).empty()) << "switches and alarms work the scene's one light";
        EXPECT_FALSE(IsZero(authored.PlayerPoint->Position()));
        for (const Ref<AbstractCharacter>& character : AllIn<AbstractCharacter>(level)) {
            EXPECT_FALSE(IsZero(character->Position())) << "the origin stands for no place";
        }
        for (const Ref<LaserRaycaster>& beam : AllIn<LaserRaycaster>(level)) {
            // The product is near 0 only if the beam has almost no x or almost no z in its
            // direction. Along an axis, (1, 0, 0) gives 0, while a diagonal such as (0.71, 0,
            // 0.71) gives about 0.5.
            EXPECT_NEAR(beam->Forward().x * beam->Forward().z, 0.f, 1e-4f) << "a beam's volume lies along an axis";
        }
    });
}

TEST_F(CampaignRules, TheThrowingTutorialHasAMarkerInReach) {
    const ThrowableConfigs& throwing = Tuning().ThrowableConfigs;
    const LevelDefinition& level = Campaign().GetLevelDefinition(throwing.TutorialMission, throwing.TutorialLevel);
    const auto markers = AllIn<ThrowableTutorialPoint>(level);
    // Stops the test here, because front() below needs a marker to exist.
    ASSERT_EQ(markers.size(), 1U);
    // The distance is measured from where the player starts, so the marker can be hit without
    // walking first.
    EXPECT_LT(Distance(markers.front()->Position(), level.LevelPrefab.Prototype().PlayerPoint->Position()),
              throwing.ThrowDistanceClamp);
}

TEST_F(CampaignRules, TheFirstMissionFeedsTheTutorials) {
    const std::vector<LevelDefinition>& levels = Campaign().GetMissionDefinitions(0);
    EXPECT_TRUE(
        levels.front().LevelPrefab.Prototype().GetComponentInChildren<AbstractCharacter>(Search::IncludeInactive))
        << "the first exit opens on the last kill";
    // Positions count from 0, so 2 is the third level. This fails if abilities come later, and
    // also if an earlier level already has them.
    const auto firstWithAbilities = std::ranges::find_if(levels, &LevelDefinition::IsAbilityLevel);
    EXPECT_EQ(firstWithAbilities - levels.begin(), 2) << "the free roll is on global level 3";
    EXPECT_THAT(levels.back().ExtraRewards, ::testing::Contains(RewardableType::BoxNinja));
    EXPECT_FALSE(levels.back().ResetChestTimerOnReward) << "the box must be ready to open";
}

// A level runs behind its first screen, for as long as the player takes to read that.
class BeforeTheStart : public GameplayTest, public ::testing::WithParamInterface<int> {
protected:
    // Turns a mission and a level into a global level number, and has to match the number of
    // levels in each mission.
    static constexpr int kLevelsInAMission = 5;
};

TEST_P(BeforeTheStart, NobodyIsHurtOrAlarmed) {
    for (int level = 1; level <= kLevelsInAMission; ++level) {
        // Missions count from 0 and levels from 1: mission 0 covers global levels 1 to 5, and
        // mission 11 covers 56 to 60.
        const int globalLevel = GetParam() * kLevelsInAMission + level;
        Launch({.level = globalLevel});
        // Collected after Launch, so that the list and the starting health belong to the level now
        // running.
        const std::vector<Ref<AbstractCharacter>> everyone = Scenes::FindAll<AbstractCharacter>();
        const float health = Player().GetCurrentHealth();
        const auto isDisturbed = [&] {
            // An empty reference means that the character was destroyed, which counts as a
            // disturbance. It has to be tested first, as the other two checks use the character.
            return Player().GetCurrentHealth() < health || std::ranges::any_of(everyone, [](const auto& character) {
                       return !character || character->IsKilled() || character->IsAlarmed();
                   });
        };
        EXPECT_FALSE(RunUntil(isDisturbed, 30.f)) << "level " << globalLevel << " after " << Timer::LevelTime() << " s";
    }
}

// Makes one test for each mission, so they can fail or be run separately. The end of the range is
// left out: 0 to 11 are covered, and a longer campaign needs a higher number here.
INSTANTIATE_TEST_SUITE_P(Missions, BeforeTheStart, ::testing::Range(0, 12));

} // namespace

} // namespace quietus
