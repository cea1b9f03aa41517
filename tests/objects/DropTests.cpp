/*
 * Follows rewards from the moment they drop, singly or out of a box, to the player's wallet. Each
 * check of a payment compares two records, the rewards file kept between levels and the money
 * gained since the level began, so a drop that pays twice or into one of them alone is caught.
 * Drops are held by Ref, which turns empty once the drop is gone, and that is how the tests tell
 * the end of a flight.
 */
#include "economy/rewards/RewardsBetweenLevelsFileProvider.h"
#include "economy/rewards/RewardsExtentions.h"
#include "economy/wallets/CurrencyInterlayer.h"
#include "flow/progress/DropablesCounter.h"
#include "flow/progress/GameStates.h"
#include "level/drops/Dropable.h"
#include "level/drops/DropableBox.h"
#include "level/drops/DropablesFactory.h"
#include "objects/ObjectTest.h"
#include "platform/time/Time.h"
#include "ui/screens/canvases/MetaCanvas.h"
#include "ui/screens/hud/TotalCoinsText.h"

namespace quietus {
namespace {

class Drops : public ObjectTest {
protected:
    using Amounts = std::map<RewardableType, int>;

    void SetUp() override {
        // Counting from the lower left, box B is at (7, 4), box A at (11, 6) and the player at (1,
        // 1). B is listed first and is the box found at index 0.
        Play(R"({
            "plan": ["###############",
                     "#.............#",
                     "#..........A..#",
                     "#.............#",
                     "#......B......#",
                     "#.............#",
                     "#.............#",
                     "#P............#",
                     "###############"],
            "things": [{"kind": "LevelBox", "at": "B"}, {"kind": "LevelBox", "at": "A"}]})");
        _moneyAtStart = Money();
    }

    static int Money() { return Service<CurrencyInterlayer>().GetCurrencyAmount(CurrencyType::Money); }
    static std::size_t DropsOut() { return Scenes::FindAll<Dropable>().size(); }

    // Adds up entries of one type, so two money rewards of 7 compare equal to a single one of 14.
    static Amounts Sum(const std::vector<PairCountRewardable>& rewards) {
        Amounts sums;
        for (const PairCountRewardable& reward : rewards) {
            sums[reward.Type()] += reward.Count;
        }
        return sums;
    }

    // Taken by value because reading the money entry below adds a zero when there is none. The
    // comparison of the maps has to come first, or an empty expectation would no longer equal an
    // empty file.
    void ExpectPaid(Amounts expected) const {
        EXPECT_EQ(Sum(RewardsBetweenLevelsFileProvider::Read().Pairs()), expected);
        EXPECT_EQ(Money() - _moneyAtStart, expected[RewardableType::Money]);
    }

    static Dropable& MoneyDropAt(const Vec3& position) {
        Dropable& drop = *Service<DropablesFactory>()
                              .CreateWorldDropables(position, {RewardableType::Money}, false, true, false)
                              .front();
        // Gives the drop a fixed 7, so that the tests can name the sum.
        drop.InitRewards(RewardsData({{7, RewardsExtentions::FindRewardable(RewardableType::Money)}}));
        return drop;
    }

private:
    int _moneyAtStart = 0;
};

TEST_F(Drops, LieWhereTheyFallUntilThePlayerComesNearAndThenPayOnce) {
    const Ref<Dropable> drop = MoneyDropAt({8, 0.5f, 2});
    drop->DropIt(true, false, kRight);
    // The drop starts at 0.5 and has to rise above 0.8 before it comes to rest near 0.3, thrown to
    // the right.
    EXPECT_TRUE(RunUntil([&] { return drop->Position().y > 0.8f; }, 0.5f));
    RunSeconds(4.f);
    EXPECT_GT(drop->Position().x, 8.3f);
    EXPECT_NEAR(drop->Position().y, 0.3f, 0.1f);
    ExpectPaid({});

    Game().Place(drop->Position().x - 3.f, 1);
    RunFrames(2);
    // The drop is already flying to the player; a second call must neither run its callback nor
    // pay again.
    drop->Collect({this, [] { ADD_FAILURE() << "the first flight goes on"; }});
    ASSERT_TRUE(RunUntil([&] { return !drop; }, 2.f));
    ExpectPaid({{RewardableType::Money, 7}});
    EXPECT_EQ(DropablesCounter::LeftDroppedItemsMap().front().second, 0);
}

TEST_F(Drops, IgnoreThePlayerForASecondUnlessAutoCollected) {
    MoneyDropAt({1, 0.5f, 1}).DropIt(true, false, Vec3(0.f));
    RunSeconds(0.9f);
    ExpectPaid({});
    MoneyDropAt({12, 0.5f, 1}).DropIt(true, true, Vec3(0.f));
    // The far drop pays at once, and the total of 7 also shows that the near one has not paid
    // after 0.9 seconds.
    ExpectPaid({{RewardableType::Money, 7}});
    RunSeconds(2.f);
    ExpectPaid({{RewardableType::Money, 14}});
}

TEST_F(Drops, ABoxOpensForAPlayerWhoWaitsAndPaysItsOwnDrawOnceAcrossAPause) {
    DropableBox& box = Find<DropableBox>(0);
    const float fillTime = Tuning().DropableConfigs.TimerToOpenBox;
    // Each stay lasts 0.6 of the time needed. Two of them come to 1.2, so the box would open if
    // the first were still counted in full after the player's absence.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Visit(7, 2.5f);
        RunSeconds(fillTime * 0.6f);
        Visit(1, 1);
        RunSeconds(fillTime * 0.6f);
    }
    EXPECT_FALSE(box.IsOpened());

    Visit(7, 2.5f);
    ASSERT_TRUE(RunUntil([&] { return box.IsOpened(); }, fillTime));
    RunSeconds(0.2f);
    // Pauses with the box open and its rewards not yet paid, for longer than the payout needs, to
    // see that it waits and then goes on.
    Game().Run("tap PauseButton\n wait 4");
    ASSERT_EQ(Time::Scale(), 0.f);
    const TotalCoinsText& counter = *Service<MetaCanvas>().MoneyPanel();
    EXPECT_FALSE(counter.CanCount());

    Game().Run("tap Continue\n wait 0.3");
    ASSERT_TRUE(RunUntil([] { return DropsOut() > 0; }, 3.f));
    // Each reward of the box is split into BoxDropCapacity drops.
    EXPECT_EQ(DropsOut(), box.Rewards().size() * Tuning().DropableConfigs.BoxDropCapacity);
    ASSERT_TRUE(RunUntil([&] { return counter.CanCount(); }, 3.f));
    EXPECT_EQ(DropsOut(), 0U);

    // Opening the box again must add nothing to what it has already paid.
    box.OpenBox(/*instantClaim=*/true);
    ExpectPaid(Sum(box.Rewards()));
    EXPECT_TRUE(GameStates::Get().HasLevelBoxOnScene && GameStates::Get().IsLevelBoxOpened);
}

TEST_F(Drops, ABoxThrowsItsDropsClearOfItself) {
    DropableBox& box = Find<DropableBox>(0);
    box.OpenBox(/*instantClaim=*/false);
    RunSeconds(2.f);
    const auto isClear = [&](const Ref<Dropable>& drop) {
        return drop->Position().y > 0.f && HorizontalDistance(drop->Position(), box.Position()) > 0.7f;
    };
    // More than half have to lie clear: with 5 drops, 5 / 2 is 2, so at least 3.
    EXPECT_GT(std::ranges::count_if(Scenes::FindAll<Dropable>(), isClear), static_cast<int>(DropsOut()) / 2);
}

} // namespace
} // namespace quietus
