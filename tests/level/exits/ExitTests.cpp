/*
 * Checks what makes an exit count as reached, for the lift, the train and the prizes, and what
 * follows: doors, the player's body and the coins paid. The levels are small plans written in
 * place; Play starts them, while Open leaves them waiting for the start. Timing is tested by
 * running the game for a set time to show that something has not happened yet, and then giving it
 * a short limit in which it must.
 */
#include "characters/base/CharacterDamageInfo.h"
#include "characters/enemies/base/HostileCharacter.h"
#include "characters/registry/EnemiesController.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/config/Configs.h"
#include "flow/gameplay/GameManager.h"
#include "flow/gameplay/WinLoseController.h"
#include "flow/progress/ILevelsData.h"
#include "level/exits/DropableTimer.h"
#include "level/exits/PrizeExit.h"
#include "level/exits/TrainExit.h"
#include "level/rewards/MoneySpawner.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"
#include "player/PlayerContainer.h"
#include "support/game/GameplayTest.h"

namespace quietus {
namespace {

class Exits : public GameplayTest {
protected:
    // Static, so that it can be handed to RunUntil as a plain function.
    static bool IsWon() { return GameManager::Status().isCompleted; }
    static bool AreDoorsOpen(std::string_view path) {
        // Looks the exit up by its general type, which serves the lift, the train and the prizes
        // alike; the path leads from the exit's node to the one with the animator. It reads the
        // flag that drives the doors, not their position.
        return Find<ExitController>().GetNode().Find(path)->GetComponent<Animator>()->GetBool("IsOpen");
    }
};

TEST_F(Exits, OnTheFirstLevelTheDoorWaitsForTheLastKill) {
    Play(R"({"plan": ["##X######", "#...#...#", "#...#.A.#", "#.P.#...#", "#########"],
             "things": [{"kind": "Guard", "at": ["A", 90]}]})",
         {.globalLevel = 1});
    Game().Stick({0.f, 1.f});
    RunSeconds(2.f);
    EXPECT_FALSE(AreDoorsOpen("Lift"));
    EXPECT_FALSE(IsWon());

    Service<EnemiesController>().KillEveryone(true);
    // The player has been pressing against the closed door, so the win must come almost at once
    // when the last guard falls.
    ASSERT_TRUE(RunUntil(IsWon, 0.2f));
    RunSeconds(1.2f);
    EXPECT_TRUE(AreDoorsOpen("Lift"));
    // The stick is still held north, yet the player has to end on the exit point.
    EXPECT_LT(Distance(Player().Position(), Find<ExitController>().ExitPoint()), 0.01f);
}

TEST_F(Exits, OnlyTheLivingPlayerWins) {
    Play(R"({"plan": ["##X######", "#.A.#...#", "#...#.P.#", "#########"], "things": [{"kind": "Guard", "at": "A"}]})");
    Find<HostileCharacter>().GetNode().SetPosition({2.f, 0.f, 2.1f});
    RunSeconds(0.5f);
    EXPECT_FALSE(IsWon()) << "a guard in the doorway";

    Player().Kill({}, false);
    Game().Place(2.f, 2.1f);
    RunSeconds(0.5f);
    // Asks for less than a win: the exit must not even have begun to take the player.
    EXPECT_FALSE(Find<ExitController>().IsQuitting()) << "a dead player in the doorway";
}

TEST_F(Exits, NoneWinsALevelThatHasNotStarted) {
    // The player stands one cell from the pedestal, near enough to fill it if play had begun.
    Open(R"({"plan": ["#####", "#PA.#", "#####"], "things": [{"kind": "Pedestal", "at": "A"}]})");
    RunSeconds(2.f);
    EXPECT_FALSE(IsWon());
}

TEST_F(Exits, TheTrainTakesThePlayerOnlyOnceItHasArrived) {
    Play(R"({"plan": ["#XXX#", "#...#", "#...#", "#...#", "#...#", "#...#", "#.P.#", "#####"],
             "legend": {"X": "TrainExit"}})");
    EXPECT_EQ(Find<TrainExit>().GetComponentInChildren<Text>()->GetText(), "LEVEL 2");
    Game().Place(2.f, 6.1f);
    RunSeconds(0.8f);
    // Together with the next wait this puts the departure between 0.8 and 1.8 seconds after the
    // player steps on the platform.
    EXPECT_FALSE(Find<TrainExit>().IsQuitting());

    ASSERT_TRUE(RunUntil([] { return Find<TrainExit>().IsQuitting(); }, 1.f));
    EXPECT_FALSE(IsWon()) << "not before the player is aboard";
    // The order is fixed: the train first takes the passenger, then the level is won, and
    // afterwards the doors are shut and the player's node is switched off.
    ASSERT_TRUE(RunUntil(IsWon, 1.5f));
    RunSeconds(0.6f);
    EXPECT_FALSE(AreDoorsOpen("Train/Car"));
    EXPECT_FALSE(Player().GetNode().IsActive());
}

TEST_F(Exits, ABeamAcrossThePlatformLetsGoOfThePassengerButABlastStillStopsThem) {
    for (const bool isBlownUp : {false, true}) {
        Play(R"({"plan": ["#XXX#", "#L..#", "#...#", "#.P.#", "#####"], "legend": {"X": "TrainExit"},
                 "things": [{"kind": "Laser", "at": ["L", 90], "set": {"attackDamage": 1, "attackSpeed": 0.1}}]})");
        Game().Place(2.f, 3.1f);
        ASSERT_TRUE(RunUntil([] { return Find<TrainExit>().IsQuitting(); }, 3.f));
        const float health = Player().GetCurrentHealth();
        // Proves that the beam did hit while the player was waiting; otherwise the unchanged
        // health below would say nothing.
        ASSERT_LT(health, 100.f);
        if (isBlownUp) {
            Player().Kill({}, false);
        }
        RunSeconds(2.5f);
        EXPECT_EQ(IsWon(), !isBlownUp);
        EXPECT_EQ(Player().GetCurrentHealth(), health);
        EXPECT_EQ(Player().GetNode().IsActive(), isBlownUp) << "the train takes no bodies";
    }
}

TEST_F(Exits, AnArrowPointsAtThePrizeOnceEveryEnemyIsDead) {
    Play(R"({"plan": ["#########", "#P.#A.B.#", "#########"],
             "things": [{"kind": "SafeExit", "at": "A"}, {"kind": "Guard", "at": ["B", 90]}]})");
    const Node& arrow = *Find<SafeExit>().GetNode().Find("Arrow");
    EXPECT_FALSE(arrow.IsActive());
    Service<EnemiesController>().KillEveryone(true);
    // No frame runs after the kill, so the arrow has to be switched on within that call.
    EXPECT_TRUE(arrow.IsActive());
}

TEST_F(Exits, APrizeFillsWhileThePlayerStaysAndDrainsWhenTheyLeave) {
    for (const char* kind : {"Pedestal", "SafeExit"}) {
        // The braces are doubled because fmt::format reads this text; the single pair receives the
        // kind.
        Play(fmt::format(R"({{"plan": ["#####", "#.A.#", "#...#", "#...#", "#...#", "#.P.#", "#####"],
                              "things": [{{"kind": "{}", "at": "A"}}]}})",
                         kind));
        // The prize is at (2, 5): two units away it fills, four units away it drains. A rest of
        // 0.3 to 0.45 shows that the fill is neither kept nor dropped at once.
        Game().Run("place 2 3\nwait 1\nplace 2 1\nwait 0.5");
        const float drained = Find<DropableTimer>().Fill();
        EXPECT_THAT(drained, ::testing::AllOf(::testing::Gt(0.3f), ::testing::Lt(0.45f))) << kind;
        EXPECT_FALSE(IsWon());

        Game().Place(2.f, 3.f);
        EXPECT_TRUE(RunUntil(IsWon, 1.1f)) << kind;
        RunSeconds(1.1f);
        EXPECT_TRUE(AreDoorsOpen("Body")) << kind;
    }
}

TEST_F(Exits, CoinsAddUpToTheirTotalWhateverTheirNumber) {
    Play(R"({"plan": ["#####", "#.P.#", "#####"]})");
    const auto money = [] { return Service<CurrencyInterlayer>().GetCurrencyAmount(CurrencyType::Money); };
    const int before = money();
    Service<MoneySpawner>().Spawn(MoneySpawnType::Kill, {3.f, 0.f, 1.f});
    Service<MoneySpawner>().Spawn(MoneySpawnType::KillInHiding, {3.f, 0.f, 1.f});
    RunSeconds(0.3f);
    EXPECT_EQ(money(), before) << "they pay on arrival";
    RunSeconds(3.f);
    const BonusLevelSettings& pay = Service<GameManager>().GetConfigs().BonusLevelSettings;
    // A kill in hiding pays the ordinary sum plus its bonus. With 10 for a kill and 5 for hiding,
    // the two spawns would add 10 + 10 + 5 = 25.
    EXPECT_EQ(money(), before + 2 * pay.MoneyByOneEnemyKill + pay.MoneyByOneEnemyHide);
    EXPECT_FALSE(Scenes::FindNode("Coin"));
}

} // namespace

} // namespace quietus
