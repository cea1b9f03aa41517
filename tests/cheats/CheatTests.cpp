/*
 * Drives the developer cheats by their three ways in, which are shortcut keys, typed console
 * commands and the buttons of the OptionsSheet, and reads the effect from wallets, level numbers
 * and time scale. Each test launches its own game, mostly on level 2, so that a move forwards or
 * backwards would show.
 */
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/gameplay/GameManager.h"
#include "flow/progress/ILevelsData.h"
#include "platform/console/Console.h"
#include "platform/console/OptionsSheet.h"
#include "platform/time/Time.h"
#include "player/PlayerContainer.h"
#include "support/game/GameplayTest.h"

namespace quietus {
namespace {

class Cheating : public GameplayTest {
protected:
    static int Balance(CurrencyType type) { return Service<CurrencyInterlayer>().GetCurrencyAmount(type); }
    static int GlobalLevel() { return Service<ILevelsData>().GlobalLevelID(); }

    void GoToMenu() { Game().Run("console SkipStartingLevels\nuntil scene Menu\nwait 2"); }
};

TEST_F(Cheating, IsOffForPlayers) {
    Launch({.developer = false, .level = 2});
    Game().Run("key M\nkey E\nwait 0.5");
    EXPECT_FALSE(Console::Run("AddAllResources 5"));
    EXPECT_EQ(Balance(CurrencyType::Money), 0);
    EXPECT_EQ(GlobalLevel(), 2);
    // Inactive objects are searched too: the sheet must not exist at all, not merely be hidden.
    EXPECT_FALSE(Scenes::FindFirst<OptionsSheet>(Search::IncludeInactive));
}

TEST_F(Cheating, KeysAndTypedCommandsDoNotGetInEachOthersWay) {
    Launch({.level = 2});
    const int diamonds = Balance(CurrencyType::Diamonds);
    Game().Run("key Shift+Alt+M");
    EXPECT_EQ(Balance(CurrencyType::Diamonds), diamonds + 10);
    EXPECT_EQ(Balance(CurrencyType::Cards), 1000);

    // The first M is pressed while the console is open and must not act as a shortcut, so money
    // comes to exactly 7 from the typed command. Once the console is closed, E works as a shortcut
    // again and moves from level 2 to 3.
    Game().Run("key Backquote\nkey M\ntype AddResource Anything 7\nkey Enter\nkey Backquote\nkey E\nwait 0.2");
    EXPECT_EQ(Balance(CurrencyType::Money), 7);
    EXPECT_EQ(GlobalLevel(), 3);
}

TEST_F(Cheating, BadCommandsChangeNothing) {
    Launch({.level = 2});
    // Covers an empty line, an unknown command, missing, wrong and surplus arguments, a number too
    // big for a 32-bit int, and numbers out of range. Missions run from 0 to 11, so 12 is the
    // first beyond the end. "nan" and "inf" are there because they can parse as valid floats.
    for (const char* line : {"", "Frobnicate", "AddAllResources", "AddAllResources lots", "AddAllResources 1 2",
                             "AddAllResources 99999999999", "AddResource Help 5", "GoToMission 12", "GoToMission -1",
                             "GameSpeed -1", "GameSpeed nan", "GameSpeed inf"}) {
        Console::Run(line);
        RunFrames(2);
        EXPECT_EQ(Balance(CurrencyType::Money), 0) << line;
        EXPECT_EQ(GlobalLevel(), 2) << line;
        EXPECT_EQ(Time::Scale(), 1.f) << line;
    }
    EXPECT_THAT(Logged(), ::testing::Contains("Usage: AddAllResources amount"));
}

TEST_F(Cheating, CommandsMoveThroughTheCampaign) {
    Launch({.level = 2});
    // Typed missions count from 0 as the stored ones do, but typed levels count from 1: mission 5
    // stays 5, while level 4 is stored as 3.
    Game().Run("console GoToMission 5\nwait 0.2\nconsole GoToMissionLevel 4\nwait 0.2");
    EXPECT_EQ(Service<ILevelsData>().MissionID(), 5);
    EXPECT_EQ(Service<ILevelsData>().MissionLevelID(), 3);

    Game().Run("console God 1");
    // TakeDamage reports a kill, so false means that the player outlived a blow of 10000.
    EXPECT_FALSE(Player().TakeDamage(1e4f, DamageTypes::Physical, {}, {}));
    Game().Run("console CompleteLevel");
    EXPECT_TRUE(GameManager::Status().IsFinished());
}

TEST_F(Cheating, EveryOptionWorksOrDoesNothingInEitherScene) {
    for (const bool inMenu : {false, true}) {
        Launch({.level = 2});
        if (inMenu) {
            GoToMenu();
            Game().Run("key R\nkey P\nconsole CompleteMission");
        }
        for (const char* option : {"Add100Money", "UnlockAllSkins", "AddArmor", "Spy", "Speedup", "HealWeak",
                                   "AddSmoke", "AddBoxNinja", "ReduceNinjaBoxTimer", "TryOpenBigBox", "SetFreeRewards",
                                   "Restart", "NextLevel", "PreviousLevel", "WinCurrentLevel"}) {
            // The sheet is looked up afresh for each option, since options such as Restart and
            // NextLevel can replace the scene that it was found in.
            EXPECT_TRUE(Find<OptionsSheet>().Press(option)) << option;
            RunFrames(3);
        }
        // Add100Money accounts for the 100; other options may add more, so this is a lower bound.
        EXPECT_GE(Balance(CurrencyType::Money), 100);
    }
}

} // namespace
} // namespace quietus
