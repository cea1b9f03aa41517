/*
 * Checks the economy's tables and what survives a relaunch, then plays the campaign through in a
 * model to see whether its pace holds. The rule tests go through the wallets, skins, boxes and
 * slots by their enum values, and compare the worst draw of a box with what the tutorial needs
 * from it. The Pacing fixture strings the same services together: missions pay money and boxes,
 * waiting makes boxes ready, their draws pay cards and pieces, and upgrades spend them. It runs
 * once for each of several random seeds, on a clock that the test moves forward by hand.
 */
#include "core/settings/Senser.h"
#include "economy/EconomyTest.h"
#include "economy/exchange/ExchangeConfigContainer.h"
#include "economy/upgrades/UpgradableExtension.h"
#include "flow/config/ByLevelsProgression.h"
#include "flow/config/FreePacksConfig.h"
#include "flow/config/SkinData.h"
#include "flow/progress/ILevelsGroup.h"
#include "platform/math/Random.h"
#include "platform/object/EnumNames.h"

namespace quietus {

// What the game relies on in the economy's tables, without checking it at run time.

namespace {

using EconomyRules = EconomyTest;

// The previews, the timer rule and the Pacing model all go through this one list, so a box added
// to the row belongs here too.
constexpr std::array kHomeRow{BoxType::BoxSlotSmall, BoxType::BoxSlotBig, BoxType::BoxGreen, BoxType::BoxNinja,
                              BoxType::BoxKing};

template <class E>
std::vector<E> AllButNone() {
    // Works for any enum that has a None, whatever its place among the values.
    std::vector<E> values = EnumValues<E>();
    std::erase(values, E::None);
    return values;
}

// The least of that kind that an opening can give.
int LowestDraw(const BoxInfo& box, RewardableType kind) {
    // A row is certain to come only when nothing repeats and there are as many draws as rows. With
    // three rows and three draws, a count of 5 to 9 gives 5; with two draws the row may be missed,
    // so the least is 0.
    const bool drawsEveryRow = !box.IsRepeatable && box.RewardsCount == std::ssize(box.Configs);
    // Takes the first row of the kind, so a second row of the same kind would not be added to the
    // least.
    const auto row = std::ranges::find(box.Configs, kind, &RewardRarityConfig::RewardableType);
    return drawsEveryRow && row != box.Configs.end() ? row->CountRange.x : 0;
}

// Their keys repeat, so two that shared a file would come back with the same value.
TEST_F(EconomyRules, EveryWalletSwitchSkinAndSlotIsSavedApart) {
    // Gives each value of an enum a number of its own, and never 0 for the first, so that a wallet
    // that was not saved cannot pass for one that was.
    const auto mark = [](auto value) { return static_cast<int>(value) + 1; };
    for (const CurrencyType currency : AllButNone<CurrencyType>()) {
        SetBalance(currency, mark(currency));
    }
    for (const UpgradableType skin : AllButNone<UpgradableType>()) {
        SkinOf(skin).GetUpgradeable()->MakeUpgrade(mark(skin));
    }
    // Only one of the two switches is turned off, so Vibration would come back off as well if they
    // shared a saved value.
    Senser::Find(SenserType::Audio)->SetEnable(false);
    std::vector<TimeSpan> remaining;
    for (int i = 0; i < Service<IBoxSlot>().GroupsCount(); ++i) {
        Service<IBoxSlot>()[i].ResetTimer();
        // Takes i seconds off slot i, after the reset has given it its full time, so that slots
        // with equal timers still end up with different times.
        Service<IBoxSlot>()[i].DecreaseTime(TimeSpan::FromSeconds(i));
        remaining.push_back(Service<IBoxSlot>()[i].RemainingTime());
    }

    // What is read from here on has to come back from what was saved, not from the objects changed
    // above.
    Relaunch();
    EXPECT_TRUE(Senser::Find(SenserType::Vibration)->IsEnable());
    for (const CurrencyType currency : AllButNone<CurrencyType>()) {
        EXPECT_EQ(Balance(currency), mark(currency)) << EnumName(currency);
        EXPECT_TRUE(Wallets().GetMoneyManagerByCurrencyType(currency)->Icon()) << EnumName(currency);
    }
    for (const UpgradableType skin : AllButNone<UpgradableType>()) {
        EXPECT_EQ(SkinOf(skin).GetUpgradeable()->Level(), mark(skin)) << EnumName(skin);
    }
    for (int i = 0; i < Service<IBoxSlot>().GroupsCount(); ++i) {
        EXPECT_EQ(Service<IBoxSlot>()[i].RemainingTime(), remaining.at(static_cast<std::size_t>(i))) << "slot " << i;
    }
}

TEST_F(EconomyRules, EveryRewardIsNamedPicturedAndSavedWhenClaimed) {
    for (const RewardableType kind : AllButNone<RewardableType>()) {
        // Left out here because this kind stands for throwables in general; the four particular
        // ones are checked by their own values.
        if (kind != RewardableType::ThrowableGeneral) {
            EXPECT_TRUE(!Reward(kind).Name.empty() && Reward(kind).Icon()) << EnumName(kind);
            Reward(kind).Claim(1000);
        }
    }
    Relaunch();
    for (const CurrencyType currency : AllButNone<CurrencyType>()) {
        // Whole division forgives small sums besides the claim: a balance from 1000 to 1999 gives
        // 1. Likes must come back below 1000, as they are not carried over.
        EXPECT_EQ(Balance(currency) / 1000, currency == CurrencyType::Likes ? 0 : 1) << EnumName(currency);
    }
}

TEST_F(EconomyRules, EverySkinHasTwoLooksAndEightCurvesUpToItsLastLevel) {
    using namespace SkinCurves;
    EXPECT_EQ(Skins().Products().front()->Name(), "AGENT");
    EXPECT_EQ(Skins().Products().front()->UpgradeableType(), UpgradableType::Agent);
    for (const UpgradableType type : AllButNone<UpgradableType>()) {
        SCOPED_TRACE(EnumName(type));
        const IUpgradeable& skin = *SkinOf(type).GetUpgradeable();
        // Stops the test here, since the next line takes the first stage without asking whether
        // there is one.
        ASSERT_GE(skin.CountSettings(), 2);
        // Without a stage that starts at 0, a skin that has never been upgraded would have no
        // look.
        EXPECT_EQ(skin.GetUpgradeInfos().front()->StartLevel, 0);
        for (const Ref<UpgradableSettings>& stage : skin.GetUpgradeInfos()) {
            const SkinData& look = *stage.As<SkinData>();
            EXPECT_TRUE(look.Type == type && look.SkinPrefab && look.SkinPanelIcon && look.SkinSwitcherIcon &&
                        look.PuzzleIcon);
            // A look that starts after the last upgrade could never be reached: with 20 upgrades,
            // a start of 21 fails.
            EXPECT_LE(look.StartLevel, SkinOf(type).MaxUpgrades());
        }
        EXPECT_TRUE(skin[kStartArmor].As<ByLevelsProgression>());
        // The last level is included, so 20 upgrades mean 21 levels to check.
        for (int level = 0; level <= SkinOf(type).MaxUpgrades(); ++level) {
            for (const std::string_view curve : {kHealth, kPrice, kPower, kSpeed, kNoise, kNoiseUI, kCards}) {
                EXPECT_GT(UpgradableExtension::GetBalanceValue(skin, curve, level), 0.f) << curve << " at " << level;
            }
            // Armour is held apart from the curves above because 0 is a proper value for it, while
            // theirs must stay above 0.
            const float armor = UpgradableExtension::GetBalanceValue(skin, kStartArmor, level);
            EXPECT_TRUE(armor >= 0.f && armor <= Tuning().PlayerSettings.MaxArmorValue) << "armour at " << level;
        }
    }
}

TEST_F(EconomyRules, EveryBoxCanBeDrawn) {
    for (const BoxType type : AllButNone<BoxType>()) {
        SCOPED_TRACE(EnumName(type));
        const BoxInfo& box = Box::OfType(type).Info();
        EXPECT_GE(box.RewardsCount, 1);
        // Without repeats each row can be drawn once, so three rows cannot fill four draws.
        EXPECT_TRUE(box.IsRepeatable || box.RewardsCount <= std::ssize(box.Configs));
        for (const RewardRarityConfig& row : box.Configs) {
            EXPECT_GT(row.Probability, 0.f);
            EXPECT_TRUE(1 <= row.CountRange.x && row.CountRange.x <= row.CountRange.y);
        }
        // The shop shows the count of one draw and grants another.
        if (type >= BoxType::DiamondBox0 && type <= BoxType::DiamondBox5) {
            ASSERT_EQ(box.Configs.size(), 1U);
            // Equal only if the least and the most of the single row are the same and the row is
            // sure to be drawn: 80 to 80 passes, 80 to 100 does not.
            EXPECT_EQ(LowestDraw(box, RewardableType::Diamonds), box.Configs.back().CountRange.y);
        }
    }
}

TEST_F(EconomyRules, TheHomeRowsPreviewsCanListEveryReward) {
    for (const BoxType type : kHomeRow) {
        const auto& rows = Slot(type).RarityConfig();
        const auto kindOf = &RewardRarityConfig::RewardableType;
        EXPECT_EQ(std::ranges::count(rows, RewardableType::ThrowableGeneral, kindOf), 0) << EnumName(type);
        // Partitioned means that no other kind follows the first puzzle piece; the order within
        // each half is free.
        EXPECT_TRUE(std::ranges::is_partitioned(rows, std::not_fn(RewardsExtentions::IsTypePuzzle), kindOf))
            << EnumName(type) << " must list its pieces last";
    }
}

TEST_F(EconomyRules, WhatIsSoldOrSpunHasASlot) {
    for (const BoxType chest : {BoxType::BoxGreen, BoxType::BoxNinja, BoxType::BoxKing, BoxType::StealthBox}) {
        EXPECT_GT(Slot(chest).GetBox().Info().ToOpenDiamondsCost, 0) << EnumName(chest);
    }
    EXPECT_NO_THROW(Slot(BoxType::SpinSmall));
    EXPECT_TRUE(std::ranges::any_of(kHomeRow, [](BoxType type) {
        return Slot(type).TimeRequied().TotalMinutes() > 240;
    })) << "or the video that shortens a timer is never offered";
}

TEST_F(EconomyRules, LevelsListOnlyTheExtraRewardsThatArePaid) {
    const ILevelsGroup& campaign = Service<ILevelsGroup>();
    for (int mission = 0; mission < campaign.GetMissionsAmount(); ++mission) {
        for (const LevelDefinition& level : campaign.GetMissionDefinitions(mission)) {
            for (const RewardableType kind : level.ExtraRewards) {
                EXPECT_TRUE(kind == RewardableType::Diamonds || RewardsExtentions::IsIDIsBox(kind))
                    << EnumName(kind) << " in mission " << mission;
            }
        }
    }
}

TEST_F(EconomyRules, TheTutorialsAndOffersKeepTheirPromises) {
    const LevelDefinition& firstFinale = Service<ILevelsGroup>().GetMissionDefinitions(0).back();
    EXPECT_THAT(firstFinale.ExtraRewards, ::testing::Contains(RewardableType::BoxNinja));
    EXPECT_FALSE(firstFinale.ResetChestTimerOnReward) << "the tutorial opens that box at once";

    const BoxInfo& firstBox = Box::OfType(BoxType::BoxNinja).Info();
    const Product& agent = SkinOf(UpgradableType::Agent);
    // Even the unluckiest draw must pay for the agent's first upgrade. Money is rounded down and
    // cards up, as in the Pacing model: a price of 150.9 takes 150, and 2.1 cards take 3.
    EXPECT_GE(LowestDraw(firstBox, RewardableType::Money), TruncateToInt(Stats().GetPrice(agent)));
    EXPECT_GE(LowestDraw(firstBox, RewardableType::Card), CeilToInt(Stats().GetRequireCards(agent)));

    // Levels are shown from 1, and the pack follows the tutorial's one upgrade.
    const FreePacksConfig& packs = *Tuning().FreePacksConfig;
    // From level 0 the sum is 0 + 1 + 4 + 1, so the pack must raise its hero by 4 to end at a
    // shown level of 6.
    EXPECT_EQ(Skins()[packs.MegaPackHeroName]->GetUpgradeable()->Level() + 1 + packs.MegaPackUpLevelHero + 1, 6);

    EXPECT_EQ(Tuning().InAppsConfigs.LimitedOfferSkinType, UpgradableType::Mortvane);
    EXPECT_EQ(Tuning().InAppsConfigs.MoneyCostPair.at(0).Item1, 0) << "the free money offer comes first";
    for (const CurrencyType cost : {CurrencyType::Cards, CurrencyType::Money}) {
        const ExchangeValue* exchange =
            Tuning().ExchangeConfigContainer->GetExchangeValue(cost, CurrencyType::Diamonds);
        EXPECT_TRUE(exchange && exchange->rate > 0.f) << EnumName(cost);
    }
}

// A model of a player who watches no ads, spends no diamonds and puts everything into the agent. They play one
// environment a day, open a level's stealth chest from the second mission on, and open the other boxes in the menu once
// their timers allow.
class Pacing : public EconomyTest, public ::testing::WithParamInterface<int> {
protected:
    static constexpr int kMissionsADay = 4;

    static void ClaimDrawOf(BoxType type) {
        for (const PairCountRewardable& pair : Box::OfType(type).GenerateRewards()) {
            // A reward with no capacity left is passed over, and its share of the draw is lost to
            // the player.
            if (pair.Info.Rewardable->Capacity() > 0) {
                pair.Claim();
            }
        }
    }

    void PlayMission(int mission) {
        constexpr int kEnemyDrops = 8;
        constexpr int kMinutesALevel = 2;

        // Missions count from 0, so a new day starts before missions 4, 8 and 12, and the boxes
        // that became ready overnight are opened first.
        if (mission > 0 && mission % kMissionsADay == 0) {
            Clock().Advance(TimeSpan::FromMinutes(24 * 60));
            OpenReadyBoxes();
        }
        for (const LevelDefinition& level : Service<ILevelsGroup>().GetMissionDefinitions(mission)) {
            Clock().Advance(TimeSpan::FromMinutes(kMinutesALevel));
            Wallets().AddCurrency(CurrencyType::Money, Tuning().DefaultMoneyByEnemyLevel, false);
            for (const RewardableType kind : level.ExtraRewards) {
                Reward(kind).Claim(1);
            }
        }
        Wallets().AddCurrency(CurrencyType::Money, Tuning().DefaultMoneyByBossLevel, false);
        for (int drop = 0; drop < kEnemyDrops; ++drop) {
            ClaimDrawOf(BoxType::EnemyDrop_Default);
        }
        // The first mission has no stealth chest.
        if (mission > 0) {
            ClaimDrawOf(BoxType::StealthBox);
        }
        OpenReadyBoxes();
    }

    static void OpenReadyBoxes() {
        for (const BoxType type : kHomeRow) {
            if (Slot(type).BoxReadyToOpen()) {
                // An unopened box is held as a currency, so opening one takes one away before its
                // contents are claimed.
                Wallets().RemoveCurrency(RewardsExtentions::BoxToCurrency(type), 1, false);
                ClaimDrawOf(type);
            }
        }
    }

    static int UpgradeAsFarAsPossible(Product& skin) {
        while (skin.GetUpgradeable()->Level() < skin.MaxUpgrades()) {
            const int price = TruncateToInt(Stats().GetPrice(skin));
            // Money is looked at before any cards are taken, because removing the cards already
            // spends them: in the other order a player short of money would lose cards for
            // nothing.
            if (Balance(CurrencyType::Money) < price ||
                !Wallets().RemoveCurrency(CurrencyType::Cards, CeilToInt(Stats().GetRequireCards(skin)), false)) {
                break;
            }
            Wallets().RemoveCurrency(CurrencyType::Money, price, false);
            skin.GetUpgradeable()->MakeUpgrade(1);
        }
        return skin.GetUpgradeable()->Level();
    }
};

TEST_P(Pacing, AnUpgradeAMissionAndASecondSkinForTheFirstEnvironmentsLastMission) {
    constexpr int kMissionsToSecondSkin = 3;
    // Seeded before the first draw, so a run that fails can be repeated with the same parameter.
    Random::Seed(static_cast<std::uint64_t>(GetParam()));
    Product& agent = SkinOf(UpgradableType::Agent);
    for (int missions = 1; missions <= agent.MaxUpgrades(); ++missions) {
        PlayMission(missions - 1);
        // Upgrades should keep step with missions, give or take two: after 5 missions any level
        // from 3 to 7 passes.
        EXPECT_NEAR(UpgradeAsFarAsPossible(agent), missions, 2) << "after " << missions << " missions";
        if (missions == kMissionsToSecondSkin) {
            const auto isComplete = [](const Product& skin) { return skin.PiecesRemaining() <= 0; };
            EXPECT_FALSE(StoreExtension::GetProductsWhere(Skins(), isComplete).empty());
        }
    }
}

// The end is left out, so this makes five runs with the seeds 0 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, Pacing, ::testing::Range(0, 5));

} // namespace
} // namespace quietus
