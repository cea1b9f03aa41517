/*
 * Follows the ways between levels: winning, dying, reviving, restarting, pausing, ads, notices and
 * the store. To keep this short, the first missions are refitted with tiny corridors before the
 * first scene opens. A test calls Begin, which launches the game and waits at the start caption of
 * a level, then plays with Win, Die or commands, taps through the panels and checks which level
 * comes next. AwaitLevel leaves the game waiting for the tap that starts play, which is the state
 * that Win and Die need.
 */
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/gameplay/GameManager.h"
#include "flow/gameplay/WinLoseController.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/MissionData.h"
#include "platform/content/Content.h"
#include "platform/content/Json.h"
#include "platform/time/Time.h"
#include "player/PlayerContainer.h"
#include "support/game/GameplayTest.h"
#include "support/game/Seen.h"

namespace quietus {
namespace {

// Walking north takes the player through a guard's back and out.
constexpr const char* kCorridor = R"({
    "plan": ["##X##", "#...#", "#...#", "#.A.#", "#...#", "#.P.#", "#####"],
    "things": [{"kind": "Guard", "at": ["A", 0]}]})";

// The same, beside a cell in which a second guard watches the square at `kAmbush`.
constexpr const char* kCorridorAndCell = R"({
    "plan": ["##X######", "#...#.B.#", "#...#...#", "#.A.#...#", "#...#...#", "#.P.#...#", "#########"],
    "things": [{"kind": "Guard", "at": ["A", 0]}, {"kind": "Guard", "at": ["B", 180]}]})";
// Map x and z. The last row of a plan is z = 0, so guard B stands at (6, 5); turned by 180 he
// looks down his column at this point, 3.4 units in front of him.
constexpr Vec2 kAmbush{6.f, 1.6f};

// A boss who flees north, with his back to the player all the way.
constexpr const char* kBossCorridor = R"({
    "plan": ["##X##", "#...#", "#.C.#", "#...#", "#...#", "#.B.#", "#...#", "#...#", "#.A.#", "#...#", "#.P.#", "#####"],
    "things": [{"kind": "BossRunner", "path": [["A", 0], ["B", 0], ["C", 0]]}]})";

// Every mission of the first environment keeps its length and its rewards, but is played in those corridors.
void ShrinkCampaign() {
    // Runs before the first scene and changes the loaded mission data in place, so whatever reads
    // these missions later sees the corridors.
    Content::Add("levels/Corridor", Json::Parse(kCorridor));
    Content::Add("levels/CorridorAndCell", Json::Parse(kCorridorAndCell));
    Content::Add("levels/BossCorridor", Json::Parse(kBossCorridor));
    for (int mission = 0; mission < 4; ++mission) {
        auto& levels = Content::Load<MissionData>(fmt::format("campaign/Party:Mission{}", mission))->LevelDefinitions;
        for (LevelDefinition& level : levels) {
            // Die needs the cell with the second guard, which mission 0 lacks. It therefore works
            // from global level 6 on, and not on a mission's last level, which becomes the boss
            // corridor.
            level.LevelPrefab = Template<Level>(mission == 0 ? "levels/Corridor" : "levels/CorridorAndCell");
            level.Definitions = {Content::Load<MissionDefinition>("campaign/Kinds:Normal")};
        }
        // Comes after the loop, which has just given this level an ordinary corridor too. A
        // mission without levels would make back() undefined.
        levels.back().LevelPrefab = Template<Level>("levels/BossCorridor");
        levels.back().Definitions = {Content::Load<MissionDefinition>("campaign/Kinds:Boss")};
    }
}

class LevelRoads : public GameplayTest {
protected:
    void Begin(std::optional<int> level = std::nullopt) {
        PlaytestOptions options;
        options.level = level;
        // The capture copies the game's own hook before the assignment replaces it, so the wrapper
        // calls the old hook and not itself. That hook runs first, and the corridors are then laid
        // over what it has set up.
        options.game.beforeFirstScene = [gamesOwn = options.game.beforeFirstScene] {
            gamesOwn();
            ShrinkCampaign();
        };
        Launch(std::move(options));
        AwaitLevel(level.value_or(1));
    }

    static int GlobalLevel() { return Service<ILevelsData>().GlobalLevelID(); }

    void AwaitLevel(int level) {
        // The caption alone could belong to the level being left, and the number alone could
        // change before the next level is on screen, so both must hold at once.
        Game().Until([&] { return IsSeen("TapToPlay/Caption") && GlobalLevel() == level; },
                     fmt::format("level {}", level));
        RunSeconds(1.5f);
    }

    void TapWhenItShows(std::string_view name) {
        Game().Until([&] { return IsTappable(name); }, name);
        RunSeconds(0.5f);
        Game().Tap(name);
    }

    // Goes on past whatever notice, ad or list of rewards comes.
    void TapThroughUntil(const std::function<bool()>& condition) {
        Game().Until(
            [&] {
                // The taps are a side effect of the polled condition: each poll first taps
                // whichever of these buttons can be tapped and only then asks whether the goal is
                // reached.
                for (const char* button : {"Continue", "AdContinue"}) {
                    if (IsTappable(button)) {
                        Game().Tap(button);
                    }
                }
                return condition();
            },
            "the way on");
    }

    void TapToStart() {
        Game().Run("tap 0.5 0.5\n wait 0.4");
        // A failed ASSERT leaves only this helper; the calling helper or test carries on.
        ASSERT_TRUE(GameManager::Status().IsPlaying());
    }

    void Win() {
        TapToStart();
        Game().Stick({0.f, 1.f});
        // Play also stops when the player dies, so the wait alone does not prove a win; the check
        // after it tells the two apart.
        Game().Until([] { return !GameManager::Status().IsPlaying(); }, "the exit");
        Game().Stick({0.f, 0.f});
        ASSERT_FALSE(Player().IsKilled());
    }

    void Die() {
        TapToStart();
        Game().Place(kAmbush.x, kAmbush.y);
        Game().Run("until panel PanelLose 60");
    }
};

TEST_F(LevelRoads, ANewPlayerWinsTheFirstMissionAndReachesTheMenu) {
    Begin();
    EXPECT_FALSE(IsSeen("PauseButton")) << "the very first screen is bare";
    for (int level = 1; level <= 4; ++level) {
        AwaitLevel(level);
        Win();
        // Only the fourth win brings the notice and the ad. After the first three the next level
        // has to come without a tap, since AwaitLevel presses nothing.
        if (level == 4) {
            Game().Run("until panel FirstInterstitialPanel");
            TapWhenItShows("Continue");
            TapWhenItShows("AdContinue");
        }
    }
    AwaitLevel(5);
    Game().Run("bot god\n until panel ContractsPanel");
    TapThroughUntil([] { return Scenes::ActiveName() == "Menu"; });
    Game().Run("until panel PanelMenu");
    EXPECT_EQ(GlobalLevel(), 6);
    // The refitted missions keep their rewards, so the box for the finished mission can still be
    // counted.
    EXPECT_EQ(Service<CurrencyInterlayer>().GetCurrencyAmount(CurrencyType::BoxNinja), 1);
}

TEST_F(LevelRoads, ARevivedPlayerKeepsHisPlaceThroughARelaunch) {
    Begin(8);
    Die();
    TapWhenItShows("Revive");
    // Level 8 is the third of its mission, where the panel offers Revive and not Restart. On level
    // 6, a mission's first, it is the other way round.
    EXPECT_FALSE(IsSeen("Restart"));
    TapWhenItShows("AdClose");
    RunSeconds(1.f);
    EXPECT_TRUE(Player().IsKilled()) << "a video closed early revives nobody";

    TapWhenItShows("Revive");
    TapWhenItShows("AdContinue");
    AwaitLevel(8);
    EXPECT_FALSE(Player().IsKilled());

    Game().Run("relaunch\n until panel PanelMenu");
    EXPECT_EQ(GlobalLevel(), 8);
}

TEST_F(LevelRoads, GivingUpLeadsThroughTheMenuToTheMissionsFirstLevel) {
    Begin(8);
    Die();
    TapWhenItShows("ToMenu");
    Game().Run("until panel PanelMenu\n wait 2");
    TapWhenItShows("Start");
    // With five levels in the first mission, the second begins at 6, so giving up on 8 costs the
    // progress made on 6 and 7.
    AwaitLevel(6);
}

TEST_F(LevelRoads, AMissionsFirstLevelRestartsWhateverBecomesOfTheAd) {
    for (const char* ads : {"ads fill", "ads empty", "ads fail"}) {
        SCOPED_TRACE(ads);
        Begin(6);
        Game().Run(ads);
        Die();
        TapWhenItShows("Restart");
        EXPECT_FALSE(IsSeen("Revive"));
        // The player being alive again is the sign that the level was reloaded, with or without an
        // ad on the way.
        TapThroughUntil([] { return !Player().IsKilled(); });
        AwaitLevel(6);
    }
}

TEST_F(LevelRoads, TheNoticeComesBeforeTheFirstInterstitialOfEachDayOnly) {
    const auto relaunchAndPlay = [&](int level) {
        Game().Run("relaunch\n until panel PanelMenu\n wait 2");
        // Closes one offer per turn, as several may lie over each other. If neither Start nor
        // Close can be tapped, the wait inside TapWhenItShows fails the test.
        while (!IsTappable("Start")) { // the offers at start-up
            TapWhenItShows("Close");
            RunSeconds(1.f);
        }
        Game().Tap("Start");
        AwaitLevel(level);
    };
    Begin(6);
    Win();
    Game().Run("until panel FirstInterstitialPanel");
    TapThroughUntil([] { return GlobalLevel() == 7; });
    AwaitLevel(7);

    relaunchAndPlay(7);
    Win();
    // Nothing is tapped here, so a second notice on the same day would keep level 8 from coming.
    // The relaunch before it shows that the day is remembered between runs.
    AwaitLevel(8);

    // 86400 seconds make one day.
    Game().Run("clock 86400");
    relaunchAndPlay(8);
    Win();
    Game().Run("until panel FirstInterstitialPanel");
}

TEST_F(LevelRoads, AWinOfflineWaitsAtThePopupUnlessAdsAreOff) {
    const auto winOffline = [&] {
        TapToStart();
        Game().Run("net off\n wait 0.5");
        // Calls the win directly instead of walking to the exit, so that the connection is surely
        // gone when it happens.
        Service<WinLoseController>().CallWin();
        RunSeconds(6.f);
    };
    Begin(6);
    Service<CurrencyInterlayer>().AddCurrency(CurrencyType::Diamonds, 25, false);
    winOffline();
    EXPECT_EQ(GlobalLevel(), 6);
    Game().Tap("PlayOffline");
    AwaitLevel(7);

    Game().Run("net on\n wait 10");
    winOffline();
    // No button was tapped this time, whereas the first win offline stayed at level 6 until
    // PlayOffline was pressed.
    EXPECT_EQ(GlobalLevel(), 8);
}

TEST_F(LevelRoads, RestartingFromThePauseMenuGoesBackToTheMissionsFirstLevel) {
    Begin(8);
    Game().Run("tap PauseButton\n wait 0.5");
    EXPECT_FALSE(GameManager::Status().IsPlaying()) << "a tap on a button is not a tap to start";
    EXPECT_EQ(Time::Scale(), 0.f);
    Game().Tap("RestartMission");
    AwaitLevel(6);
}

TEST_F(LevelRoads, TheStoreBeforeALevelHasAWayBackAndIsGoneDuringPlay) {
    Begin(6);
    EXPECT_TRUE(IsSeen("SkinShop"));
    EXPECT_FALSE(IsSeen("OpenStore"));

    Begin(7);
    Game().Run("tap OpenStore\n until panel PanelShop 1\n wait 0.5\n tap CloseStore\n wait 0.5");
    // Also proves that the store has closed, because a tap that lands on a button does not start
    // play.
    TapToStart();
    EXPECT_FALSE(IsSeen("OpenStore"));
    EXPECT_FALSE(IsSeen("SkinShop"));
}

} // namespace
} // namespace quietus
