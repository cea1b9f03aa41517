/*
 * Fixes a guard's drop table at 7 money, kills the guard and compares the wallet before and after.
 * One test follows the drops from the body to the player, the other takes away a reason to drop
 * and expects an unchanged balance. The settings are changed in the beforeLaunch hook.
 */
#include "characters/YardTest.h"
#include "economy/rewards/BoxInfo.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "level/drops/Dropable.h"

namespace quietus {
namespace {

class GuardDrops : public YardTest {
protected:
    // One guard, who is sure to carry 7 money.
    void PlayWithRichGuard(std::function<void()> adjust = [] {}) {
        PlayYard(R"({"kind": "Guard", "at": [6, 3]})", {.beforeLaunch = [adjust] {
                     Settings().DefaultMoneyByEnemyLevel = 0;
                     GuardData().ChanceToDrop = 100.f;
                     GuardData().DropData->Configs = {{1.f, {7, 7}, RewardableType::Money}};
                     // Runs last, so a test can undo what is set above, such as the table itself.
                     adjust();
                 }});
    }

    static int Money() { return Service<CurrencyInterlayer>().GetCurrencyAmount(CurrencyType::Money); }
};

TEST_F(GuardDrops, FlyAwayFromTheKillerAndAddUpToTheRolledReward) {
    PlayWithRichGuard();
    const int before = Money();
    EXPECT_FALSE(Scenes::FindFirst<Dropable>());
    Hit(Guard(), 30.f, {5.f, 0.f, 3.f});
    RunSeconds(0.3f);
    const std::vector<Ref<Dropable>> drops = Scenes::FindAll<Dropable>();
    ASSERT_GT(drops.size(), 1U);
    for (const Ref<Dropable>& drop : drops) {
        // The blow comes from x = 5 and the guard stands at x = 6, so away from the killer means a
        // larger x.
        EXPECT_GT(drop->Position().x, 6.f);
    }
    Game().Place(7.5f, 3);
    ASSERT_TRUE(RunUntil([] { return !Scenes::FindFirst<Dropable>(); }, 5.f));
    EXPECT_EQ(Money() - before, 7);
}

TEST_F(GuardDrops, AreNoneWithoutATableOrWhileTheirKindIsLocked) {
    const std::function<void()> reasons[] = {
        [] { GuardData().DropData = nullptr; },
        [] {
            Settings().DropableConfigs.EnemyDropFilters = {{3, {RewardableType::Money}}};
        }};
    for (const auto& reason : reasons) {
        PlayWithRichGuard(reason);
        const int before = Money();
        Enemies().KillEveryone(true);
        EXPECT_EQ(Money(), before);
    }
}

} // namespace
} // namespace quietus
