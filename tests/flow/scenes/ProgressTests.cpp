/*
 * Checks how winning, losing, reviving and developer shortcuts move the player through missions of
 * levels, and how that position is saved and mended. ILevelsData changes the stored progress at
 * once but answers from a snapshot, so Position refreshes the snapshot before reading it. Mission
 * and level numbers start at 0, the global level at 1. The expected numbers rest on a catalogue of
 * 12 missions with 5 levels each, in environments of four missions.
 */
#include "flow/progress/GameStates.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/LevelsSettings.h"
#include "flow/progress/MissionsContainer.h"
#include "flow/progress/ProgressShortcuts.h"
#include "platform/content/Content.h"
#include "platform/ui/Sprite.h"
#include "support/game/GameplayTest.h"

namespace quietus {
namespace {

class Progress : public GameplayTest {
protected:
    void SetUp() override { Launch({.level = 1}); }

    static ILevelsData& Levels() { return Service<ILevelsData>(); }
    static LevelsSettings& Saved() { return *Content::Load<LevelsSettings>("flow/LevelsSettings"); }

    // Mission, level, global level.
    static std::array<int, 3> Position() {
        // Without this the three numbers would still describe the level that was being played
        // before the last move.
        Levels().UpdateValues();
        return {Levels().MissionID(), Levels().MissionLevelID(), Levels().GlobalLevelID()};
    }

    static void Win(int levels) {
        for (int i = 0; i < levels; ++i) {
            Levels().LevelCompleted();
        }
    }

    void Relaunch() {
        Game().Relaunch();
        Game().Run("until scene Menu");
    }
};

TEST_F(Progress, WalksTheCatalogueAndSlidesTheMapOnlyBetweenEnvironments) {
    std::vector<int> missions;
    std::vector<std::pair<int, int>> slides; // missions completed, and the offset of the row that leaves
    for (int completed = 1; completed <= 19; ++completed) {
        Win(5);
        missions.push_back(Position()[0]);
        // Takes the flag and clears it, so that one slide is not counted again for the next
        // mission.
        if (std::exchange(GameStates::Get().IsSlideNewEnvire, false)) {
            slides.emplace_back(completed, Levels().LastStartMissionOfEnvire());
        }
    }
    // Mission 11 is followed by mission 1, not 0: the first mission is played once and left out of
    // later laps.
    EXPECT_EQ(missions, (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1, 2, 3, 4, 5, 6, 7, 8}));
    // The second lap therefore has three missions in its first environment, and its rows start at
    // 12 and 15 rather than 12 and 16.
    EXPECT_EQ(slides, (std::vector<std::pair<int, int>>{{4, 0}, {8, 4}, {12, 8}, {15, 12}, {19, 15}}));
    EXPECT_EQ(Levels().GetCyclesAmount(), 1);

    Relaunch();
    // 19 missions of 5 levels are 95 wins, so the player stands at global level 96.
    EXPECT_EQ(Position(), (std::array{8, 0, 96}));

    ProgressShortcuts().ReachLevel(96);
    EXPECT_EQ(Position(), (std::array{8, 0, 96})) << "the shortcut agrees with real play";
    EXPECT_EQ(Levels().LastStartMissionOfEnvire(), 15);
}

TEST_F(Progress, DescribesTheLevelBeingPlayedUntilTheNextSnapshot) {
    Win(1);
    EXPECT_EQ(Levels().GlobalLevelID(), 1);
    EXPECT_EQ(Position(), (std::array{0, 1, 2}));
}

TEST_F(Progress, ALossRollsTheMissionBackAndOneReviveRestoresIt) {
    // Seven wins lead to mission 1, level 2, global 8. The loss goes back to the mission's start,
    // 1 * 5 + 1 = 6.
    Win(7);
    Levels().ResetPlayerCycleProgress(true);
    EXPECT_EQ(Position(), (std::array{1, 0, 6}));
    EXPECT_FALSE(Levels().IsCurrentLevelMax());
    Levels().ResetToSavedLevel();
    EXPECT_EQ(Position(), (std::array{1, 2, 8}));

    // With false no revive point is kept, and the one used above must not serve again, so the
    // player stays at 6.
    Levels().ResetPlayerCycleProgress(false);
    Levels().ResetToSavedLevel();
    EXPECT_EQ(Position(), (std::array{1, 0, 6}));
}

TEST_F(Progress, AnOldRevivePointCannotUndoLaterMoves) {
    const std::array<std::function<void()>, 3> moves{[] { Win(6); }, [] { Levels().DecreaseLevel(); },
                                                     [] { Levels().ChangeMission(1); }};
    // The moves follow one another without a relaunch, so the test compares with the position just
    // after each move instead of fixed numbers.
    for (const auto& move : moves) {
        Win(2);
        Levels().ResetPlayerCycleProgress(true);
        move();
        const auto moved = Position();
        Levels().ResetToSavedLevel();
        EXPECT_EQ(Position(), moved);
    }
}

TEST_F(Progress, DeveloperMovesWrapAndStayInsideTheCatalogue) {
    Levels().DecreaseLevel();
    // Going back from the very first level wraps to the last one of the catalogue, while the
    // global level stays at 1.
    EXPECT_EQ(Position(), (std::array{11, 4, 1}));

    // Mission 2 is cut to two levels, so level 4 has to come down to 1 on arrival. The mission
    // wraps by 12: 11 + 27 = 38 gives 2, and 2 - 40 = -38 gives 10.
    Content::Load<MissionData>("campaign/Party:Mission2")->LevelDefinitions.resize(2);
    Levels().ChangeMission(27);
    EXPECT_EQ(Position(), (std::array{2, 1, 1}));
    Levels().ChangeMission(-40);
    EXPECT_EQ(Position()[0], 10);
}

TEST_F(Progress, SavedOutOfRangeIsMendedAtLaunchAndTheRestKept) {
    // Mission 12 is one past the last and becomes 11, level -3 becomes 0, and the valid global
    // level is left alone.
    Saved().missionID.SetValue(12);
    Saved().missionLevelID.SetValue(-3);
    Saved().globalLevelID.SetValue(61);
    Relaunch();
    EXPECT_EQ(Position(), (std::array{11, 0, 61}));
    EXPECT_THAT(Logged(), ::testing::Contains(::testing::HasSubstr("out of range")));
}

TEST_F(Progress, TheCatalogueNumbersMissionsAcrossEnvironments) {
    const ILevelsGroup& catalogue = Service<ILevelsGroup>();
    EXPECT_EQ(catalogue.GetEnvireOfMission(4)->EnvironmentType, EnvironmentType::Rich);
    // The result is the place within an environment, wrapped by its four missions: 6 gives 2 and
    // -1 gives 3.
    EXPECT_EQ(catalogue.GetClampedMissionID(6), 2);
    EXPECT_EQ(catalogue.GetClampedMissionID(-1), 3);
    // Asking for the environment of an unknown mission gives null, whereas asking for its data or
    // for a level throws.
    EXPECT_EQ(catalogue.GetEnvireOfMission(12), nullptr);
    EXPECT_THROW(catalogue.GetMissionDataByID(-1), std::out_of_range);
    EXPECT_THROW(catalogue.GetLevelDefinition(0, 5), std::out_of_range);
}

TEST_F(Progress, TheMapShowsALevelsBossOrElseItsLastSpecialKind) {
    const auto kind = [](const std::string& name) {
        return Content::Load<MissionDefinition>("campaign/Kinds:" + name);
    };
    // A boss wins from either place. Without one, a later Normal replaces Diamond but not Ability.
    for (const auto& [first, second, shown] : {std::array{"Normal", "Boss", "Boss"},
                                               {"Boss", "Diamond", "Boss"},
                                               {"Diamond", "Normal", "Normal"},
                                               {"Ability", "Normal", "Ability"}}) {
        LevelDefinition level;
        level.Definitions = {kind(first), kind(second)};
        EXPECT_EQ(level.GetLevelMapIcon(), kind(shown)->LevelmapIcon) << first << ", " << second;
    }
}

} // namespace

} // namespace quietus
