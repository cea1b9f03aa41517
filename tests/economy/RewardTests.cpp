/*
 * Follows rewards from the draw to the player's stored balance. Tables are drawn into pairs of
 * kind and count; boxes wait in timed slots, are opened and grant what they show; and rewards
 * earned between levels are summed in preferences until they are reset. Time moves only when a
 * test advances the clock, and a relaunch separates what was saved from what was merely in memory.
 */
#include "economy/EconomyTest.h"
#include "economy/rewards/RewardPairsGenerator.h"
#include "economy/rewards/RewardsBetweenLevelsFileProvider.h"
#include "economy/rewards/StartGameRewardsFlying.h"
#include "economy/slots/BoxesInterlayer.h"
#include "flow/progress/ILevelsData.h"
#include "flow/progress/MissionsContainer.h"
#include "flow/progress/PrefsContainer.h"
#include "platform/content/Content.h"
#include "platform/storage/Preferences.h"

#include <map>
#include <set>

namespace quietus {
namespace {

using enum RewardableType;
using Sums = RewardsBetweenLevelsFileProvider;

std::vector<PairCountRewardable> Draw(const std::vector<RewardRarityConfig>& table, int count, bool repeatable) {
    return RewardsGenerator().Generate(table, count, repeatable, "");
}

std::vector<RewardableType> KindsOf(const std::vector<PairCountRewardable>& pairs) {
    std::vector<RewardableType> kinds;
    std::ranges::transform(pairs, std::back_inserter(kinds), &PairCountRewardable::Type);
    return kinds;
}

TEST(RewardMappings, TheStealthBoxAndLikesMapOneWayOrNotAtAll) {
    using namespace RewardsExtentions;
    EXPECT_EQ(BoxToRewardable(BoxType::BoxSlotBig), BoxSlotBig);
    EXPECT_EQ(RewardableToBoxType(BoxSlotSmall), BoxType::BoxSlotSmall);
    EXPECT_EQ(BoxToCurrency(BoxType::StealthBox), CurrencyType::StealthBox);
    // The way back gives None, so converting the stealth box to a currency and back loses it.
    EXPECT_EQ(CurrencyToBoxType(CurrencyType::StealthBox), BoxType::None);
    EXPECT_FALSE(IsIDIsBox(BoxType::StealthBox));
    EXPECT_EQ(BoxToCurrency(BoxType::DiamondBox0), CurrencyType::None);
    EXPECT_EQ(CurrencyToRewardable(CurrencyType::Likes), None);
    // A value without a mapping yields None and does not throw.
    EXPECT_EQ(CurrencyToRewardable(static_cast<CurrencyType>(5)), None);
    EXPECT_EQ(ThrowableToRewardable(ThrowableTypes::Smoke), ThrowableSmoke);
}

using Draws = EconomyTest;

TEST_F(Draws, FollowTheirWeightsAndCountRanges) {
    std::map<RewardableType, int> times;
    std::map<RewardableType, std::set<int>> counts;
    for (const PairCountRewardable& pair :
         Draw({{7, {10, 13}, Money}, {2, {5, 5}, Card}, {1, {1, 2}, Diamonds}}, 10'000, true)) {
        ++times[pair.Type()];
        counts[pair.Type()].insert(pair.Count);
    }
    EXPECT_NEAR(times[Money], 7000, 200);
    EXPECT_NEAR(times[Card], 2000, 200);
    EXPECT_NEAR(times[Diamonds], 1000, 200);
    // The upper end is left out, so {10, 13} gives 10 to 12; equal ends, as in {5, 5}, give that
    // one number.
    EXPECT_EQ(counts[Money], (std::set{10, 11, 12}));
    EXPECT_EQ(counts[Card], std::set{5});
    EXPECT_EQ(counts[Diamonds], std::set{1});
}

TEST_F(Draws, LeaveOutWhatCannotBeGiven) {
    const std::vector<RewardRarityConfig> table{
        {1, {1, 1}, Money}, {1, {1, 1}, ThrowableGeneral}, {1, {1, 1}, LegendaryPieces}};
    // Three were asked for, but the general throwable cannot be given, so the result is shorter
    // than the count.
    EXPECT_THAT(KindsOf(Draw(table, 3, false)), ::testing::UnorderedElementsAre(Money, LegendaryPieces));
    Stats().UnlockSkin(UpgradableType::Assassin);
    // With Assassin unlocked, legendary pieces have no skin left to go to and drop out as well.
    EXPECT_EQ(KindsOf(Draw(table, 3, false)), std::vector{Money});
    // The table's size sets the limit: four from three rows is an error, though fewer than three
    // can be given.
    EXPECT_THROW(Draw(table, 4, false), std::out_of_range);

    Content::Load<Configs>("configs/Configs")->ThrowableConfigs.IsDebugThrowables = true;
    // The flag turns the general throwable into concrete ones; a hundred draws make it very likely
    // that the four kinds all turn up.
    const std::vector<RewardableType> thrown = KindsOf(Draw({table[1]}, 100, true));
    EXPECT_EQ(std::set(thrown.begin(), thrown.end()),
              (std::set{ThrowableBomb, ThrowableBottle, ThrowableToxicGas, ThrowableSmoke}));
}

TEST_F(Draws, PiecesFillEachSkinInTurnWithoutUnlockingIt) {
    // Two large claims are made, one for each of the two rare skins checked below.
    Reward(RarePieces).Claim(1000);
    Reward(RarePieces).Claim(1000);
    for (const UpgradableType skin : {UpgradableType::Strongman, UpgradableType::Mortvane}) {
        EXPECT_EQ(SkinOf(skin).PiecesRemaining(), 0);
        EXPECT_EQ(SkinOf(skin).State(), ProductState::Locked);
    }
    // With no skin left to fill there is no icon, and one more claim logs an error and does not
    // throw.
    EXPECT_FALSE(Reward(RarePieces).Icon());
    Reward(RarePieces).Claim(1);
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre("The Capacity should be more then 0..."));
}

class Slots : public EconomyTest {
protected:
    static constexpr BoxType kBox = BoxType::BoxKing;

    static BoxesInterlayer& Boxes() { return Service<BoxesInterlayer>(); }
    // Time already served, including whatever ReduceTimer took off, and not just the time the
    // clock has moved.
    static double MinutesWaited() { return (Slot(kBox).TimeRequied() - Slot(kBox).RemainingTime()).TotalMinutes(); }
    void Wait(int minutes) { Clock().Advance(TimeSpan::FromMinutes(minutes)); }
};

TEST_F(Slots, TheFirstBoxIsReadyAndLaterOnesWaitAcrossLaunches) {
    EXPECT_FALSE(Boxes().OpenBox(kBox, false));
    Boxes().AddBox(kBox);
    // The first box is ready as it arrives; taking a minute off a finished timer must not upset
    // that.
    Boxes().ReduceTimer(kBox, 1);
    EXPECT_TRUE(Slot(kBox).BoxReadyToOpen());
    EXPECT_TRUE(Boxes().OpenBox(kBox, false));
    EXPECT_EQ(Slot(kBox).RemainingTimeToString(), "00:00:00");

    Wait(10);
    Boxes().AddBox(kBox);
    EXPECT_EQ(MinutesWaited(), 0) << "a box in an empty slot waits from its arrival";
    Wait(20);
    // A second box does not restart the wait of the first, so 20 minutes waited, 30 taken off and
    // 5 more waited make the 55 expected after the relaunch.
    Boxes().AddBox(kBox);
    Boxes().ReduceTimer(kBox, 30);
    Wait(5);
    Relaunch();
    EXPECT_EQ(MinutesWaited(), 55);
    EXPECT_EQ(Slot(kBox).BoxesCollected(), 2);
    EXPECT_FALSE(Slot(kBox).BoxReadyToOpen());

    Clock().Advance(Slot(kBox).RemainingTime());
    EXPECT_TRUE(Slot(kBox).BoxReadyToOpen());
    // Opening one of the two boxes starts the wait afresh for the one that remains.
    Boxes().OpenBox(kBox, false);
    EXPECT_EQ(MinutesWaited(), 0);
}

TEST_F(Slots, ATimerFromTheFutureWaitsNoLongerThanAnyOther) {
    // A start time this late would leave the box waiting almost for ever if it were believed; the
    // slot must ask for the ordinary wait, with no minutes served yet. The relaunch is needed for
    // the altered file to be read.
    Tamper<std::int64_t>("TimerBoxKing", "TimeStartedField", std::numeric_limits<std::int64_t>::max());
    Relaunch();
    EXPECT_EQ(MinutesWaited(), 0);
}

TEST_F(Slots, OpeningGrantsAndSavesWhatItShows) {
    // Must exist before the box is opened, as it is what receives the records.
    const RecordingPresenter screens;
    Boxes().OpenBoxWithoutTimerUpdate(kBox, true);
    EXPECT_TRUE(StartGameRewardsFlying::TakeData().at(0).IsSpecial());
    // No time remains, so opening this way has not started the slot's timer.
    EXPECT_EQ(Slot(kBox).RemainingTime(), TimeSpan());

    Relaunch();
    const auto money = std::ranges::find(screens.shown, Money, &PureRewardInfo::RewardableType);
    ASSERT_NE(money, screens.shown.end());
    // The balance is read after a relaunch, so it proves that the grant was saved; the equality
    // also relies on starting without money.
    EXPECT_EQ(Balance(CurrencyType::Money), money->Count);
}

using LevelRewards = EconomyTest;

TEST_F(LevelRewards, AreSummedByKindUntilTheNextMission) {
    Sums::AddResource(Money, 50);
    Relaunch();
    // Save adds to what is stored: the 50 from before the relaunch and these 70 make the 120
    // below.
    Sums::Save(RewardsData({{70, Reward(Money)}, {1, Reward(BoxSlotSmall)}}));
    EXPECT_EQ(Preferences::GetString(PrefsContainer::SAVED_BETWEEN_LEVELS_REWARDS_DATA),
              R"({"Map":[{"RewardableType":0,"Count":120},{"RewardableType":3,"Count":1}]})");
    Sums::Reset();
    EXPECT_TRUE(Sums::Read().Pairs().empty());
}

TEST_F(LevelRewards, DamagedSumsLoseOnlyWhatIsDamaged) {
    // Text that cannot be parsed, or a Map that is not a list, gives nothing. In the last case the
    // rows of kind 99, of kind 19 and with a negative count are dropped one by one, and the sound
    // row of 4 cards survives.
    const std::vector<std::pair<std::string, std::vector<RewardableType>>> cases{
        {R"({"Map":[{"Rewarda)", {}},
        {R"({"Map":7})", {}},
        {R"({"Map":[{"RewardableType":99,"Count":1},{"RewardableType":19,"Count":1},
                    {"RewardableType":0,"Count":-1},{"RewardableType":2,"Count":4}]})",
         {Card}},
    };
    for (const auto& [stored, kinds] : cases) {
        Preferences::SetString(PrefsContainer::SAVED_BETWEEN_LEVELS_REWARDS_DATA, stored);
        // Makes the sums be read from the stored text again for each case.
        Relaunch();
        EXPECT_EQ(KindsOf(Sums::Read().Pairs()), kinds) << stored;
    }
}

TEST_F(LevelRewards, ExtrasArePaidForTheFirstWinOnly) {
    AddContent(
        "test/Catalogue",
        R"({"groups": [{"Environments": [{"UIEnvireImage": "ui/menu/PartyPicture", "Missions": [{"LevelDefinitions": [
        {"LevelPrefab": "levels/rooms/Safe", "Definitions": [{}],
         "ExtraRewards": ["BoxNinja", "Diamonds", "Money", "StealthBox"], "ResetChestTimerOnReward": true},
        {"LevelPrefab": "levels/rooms/Safe", "Definitions": [{}]}]}]}]}]})");
    // Takes the place of the real catalogue; progress is updated after this so that it works on
    // the test levels.
    DIContainer::RegisterAsSingle<ILevelsGroup>(Content::Load<MissionsContainer>("test/Catalogue")->GetGroups().at(0));
    ILevelsData& progress = Service<ILevelsData>();
    progress.UpdateValues();

    // Of the four authored extras, Money and StealthBox are not paid out here.
    EXPECT_EQ(KindsOf(Service<RewardPairsGenerator>().GenerateWinDefault(true).Pairs()),
              (std::vector{BoxNinja, Diamonds}));
    EXPECT_EQ(KindsOf(StartGameRewardsFlying::TakeData().at(0).Pairs()), std::vector{BoxNinja});
    // A first box would be ready at once, as the slot tests show; this level resets the timer, so
    // the box waits its full time.
    EXPECT_EQ(Slot(BoxType::BoxNinja).RemainingTime(), Slot(BoxType::BoxNinja).TimeRequied());

    progress.LevelCompleted();
    progress.UpdateValues();
    // Resets the cycle after the recorded win, and the extras must not be paid a second time.
    progress.ResetPlayerCycleProgress(false);
    progress.UpdateValues();
    EXPECT_TRUE(Service<RewardPairsGenerator>().GenerateWinDefault(false).Pairs().empty());
}

} // namespace
} // namespace quietus
