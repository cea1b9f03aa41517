/*
 * Checks the shipped tuning against what the code takes for granted: curves at their ends, look-up
 * tables with an entry for each kind, and stocks large enough to draw from. The tests read the
 * settings through the economy fixture or load them by name, and change nothing. Where a table is
 * keyed by an enum, the test loops over the enum's values rather than the table's rows, so a kind
 * added to the enum without an entry fails here.
 */
#include "economy/EconomyTest.h"
#include "economy/balance/BalanceInfo.h"
#include "flow/config/AbilitiesContainer.h"
#include "flow/config/AbilititesShopConfigs.h"
#include "flow/config/CameraShakingPresetsContainer.h"
#include "flow/config/FirstOfType.h"
#include "flow/config/PlayerKillRewardsConfig.h"
#include "flow/config/PresentationSettings.h"
#include "platform/content/Content.h"
#include "platform/object/EnumNames.h"
#include "player/throwables/ThrowableData.h"

namespace quietus {

// What the game relies on in its tuning, without checking it at run time.

namespace {

using ConfigRules = EconomyTest;

TEST_F(ConfigRules, ThePlayerStrikesWhatLiesAheadAndNothingBeside) {
    const Curve& power = Tuning().PlayerSettings.MagneticPowerCurve;
    EXPECT_LE(power.Evaluate(0.f), 0.5f);
    EXPECT_GT(power.Evaluate(1.f), 0.5f);
    // The comparison is exact, because health values are chosen as multiples of this blow;
    // changing the damage means going over the enemies and the bosses' path points too.
    EXPECT_EQ(Tuning().PlayerSettings.PlayerDefaultDamage, 30.f) << "every enemy's health counts blows of 30";
}

TEST_F(ConfigRules, EveryNoiseCarriesAndDrawsAGuard) {
    const NoiseSettings& noise = Tuning().NoiseSettings;
    EXPECT_GT(noise.NoiseExpandCurve.Evaluate(0.f), 0.f);
    EXPECT_GT(noise.EnemiesNoiseSensivityBalance->GetValue(0), 0.f);
    for (const NoiseProducerType producer : EnumValues<NoiseProducerType>()) {
        const NoiseSettings::NoisePowerMap* power = noise.GetNoiseDataOfType(producer);
        // Stops the whole test when an entry is missing, since the next line reads through the
        // pointer.
        ASSERT_TRUE(power) << EnumName(producer);
        // Even with the power curve at 1 the noise must reach the border: an amount of 4 and a
        // power of 0.5 give 2, which passes a border of 2 but not one of 3.
        EXPECT_GE(power->NoiseAmount * noise.PlayerNoiseDistancePower.Evaluate(1.f), noise.StartActionBorder)
            << EnumName(producer);
    }
}

TEST_F(ConfigRules, LookUpTablesAreComplete) {
    for (const EnvironmentType environment : EnumValues<EnvironmentType>()) {
        const LevelMaterialsMap* look = Tuning().LevelMaterials.GetDataOfType(environment);
        // The entry is tested first, so a missing one fails the check instead of being read
        // through.
        EXPECT_TRUE(look && look->WallsMaterial && look->FloorMaterial && look->ClosedDoorMaterial)
            << EnumName(environment);
    }
    for (const OutlineUserType user : EnumValues<OutlineUserType>()) {
        EXPECT_TRUE(Tuning().OutlineSettings.GetOutlineOfType(user)) << EnumName(user);
    }
    const auto shakes = Content::Load<CameraShakingPresetsContainer>("configs/CameraShakes");
    for (const CameraShakingType cause : EnumValues<CameraShakingType>()) {
        // Compares two truths, so it holds both ways: a cause needs a duration above 0, and None
        // must not have one.
        EXPECT_EQ(shakes->GetPresetByName(cause).Duration > 0.f, cause != CameraShakingType::None) << EnumName(cause);
    }
}

TEST_F(ConfigRules, GrassComesToRest) {
    EXPECT_EQ(Content::Load<GrassBoxData>("configs/Presentation:Grass")->WavingStillnessCurve.Evaluate(1.f), 0.f);
}

TEST_F(ConfigRules, EnemiesDoNotSpotTheInvisiblePlayer) {
    const LayerMask mask = Tuning().LayersSettings.PlayerLayerMask;
    EXPECT_TRUE(mask.Contains(Layer::Named("Player")));
    EXPECT_FALSE(mask.Contains(Layer::Named("InvisiblePlayer")));
}

TEST_F(ConfigRules, ThrowablesStartWithTheirTutorialAndAreAllDescribed) {
    const ThrowableConfigs& throwing = Tuning().ThrowableConfigs;
    EXPECT_TRUE(throwing.IsThrowableTutorial(3, 0));
    EXPECT_TRUE(throwing.IsCanGenerateThrowable(3, 0));
    EXPECT_FALSE(throwing.IsCanGenerateThrowable(2, 4));
    // The tolerances leave room for tuning: a speed from 9 to 15 passes here, and a drag from 3 to
    // 7 below.
    EXPECT_NEAR(throwing.ThrowableObjectFlyingSpeed, 12.f, 3.f);
    EXPECT_NEAR(throwing.ThrowMovementDragCurve.Evaluate(0.2f), 5.f, 2.f);

    const auto dataOf = [&](ThrowableTypes type) {
        // The search gives a pointer to the entry, or null when there is none, which the lambda
        // turns into an empty result.
        const auto* data = FirstOfType(throwing.Throwables, &AbstractThrowableData::Type, type);
        return data ? *data : nullptr;
    };
    // The kind alone is not enough for the bomb and the gas: their entries must also be of the
    // class named here.
    EXPECT_TRUE(dataOf(ThrowableTypes::Bomb).As<BombThrowable>());
    EXPECT_TRUE(dataOf(ThrowableTypes::ToxicGas).As<ContiniousDamageThrowable>());
    EXPECT_TRUE(dataOf(ThrowableTypes::Smoke));
    EXPECT_TRUE(dataOf(ThrowableTypes::Bottle));
}

TEST_F(ConfigRules, TheFirstRollCanBeFilledFromAllElevenAbilities) {
    const auto catalogue = Content::Load<AbilitiesContainer>("configs/Abilities");
    std::vector<AbilityType> all = EnumValues<AbilityType>();
    std::erase(all, AbilityType::None);
    // Order is free, but a missing ability fails and so does one that is listed twice.
    EXPECT_THAT(catalogue->GetAbilityTypes(), ::testing::UnorderedElementsAreArray(all));

    // Abilities that conflict can rule one another out, so only the others count as stock.
    const int firstRoll = ProjectContext::Current().GetAbilititesShopConfigs().LevelIDOfFreeAbilities;
    // Pairs of a section and the least stock it needs, 1 + 1 + 2, so four abilities must be free
    // of conflicts and open by the first roll.
    for (const auto& [section, needed] : {std::pair{1, 1}, {2, 1}, {3, 2}}) {
        const auto isStock = [&, wanted = section](const Ref<AbilityConfig>& ability) {
            return ability->Section == wanted && ability->StartLevel <= firstRoll &&
                   catalogue->GetConflictingTypesForAbility(ability->Type).empty();
        };
        EXPECT_GE(std::ranges::count_if(catalogue->GetAbilities(), isStock), needed) << "section " << section;
    }

    const std::array hiding{AbilityType::Invisibility, AbilityType::EnemyDisguise, AbilityType::GrassHide};
    for (const AbilityType one : hiding) {
        for (const AbilityType other : hiding) {
            // The three ways of hiding must each rule out the other two exactly once and never
            // themselves: of the nine pairs, six expect 1 and three expect 0.
            EXPECT_EQ(std::ranges::count(catalogue->GetConflictingTypesForAbility(one), other), one == other ? 0 : 1);
        }
    }
}

TEST_F(ConfigRules, StartingARunEmptiesLikesAndNotMoney) {
    EXPECT_EQ(Tuning().PlayerKillRewardsConfig->Currency, CurrencyType::Likes);
}

TEST_F(ConfigRules, WhatEnemiesAndLevelBoxesHoldCanBeDropped) {
    const DropableConfigs& drops = Tuning().DropableConfigs;
    // Taking the lesser of the two forces holds both to the limit.
    EXPECT_GE(std::min(drops.ForceOfThrowingEnemies, drops.ForceOfThrowingBoxes), 1000.f);

    std::vector kinds{RewardableType::ThrowableBomb, RewardableType::ThrowableBottle, RewardableType::ThrowableToxicGas,
                      RewardableType::ThrowableSmoke};
    for (const char* table : {"EnemyDrop_Default", "BonusEnemyDrop", "StealthBox", "BoxGreen", "BoxNinja", "BoxKing"}) {
        for (const RewardRarityConfig& row : Content::Load<BoxInfo>(fmt::format("economy/Boxes:{}", table))->Configs) {
            kinds.push_back(row.RewardableType);
        }
    }
    // Erased only after the tables are gathered, because their rows may hold this kind too.
    std::erase(kinds, RewardableType::ThrowableGeneral);
    for (const RewardableType kind : kinds) {
        const DropableTypeMap* drop = FirstOfType(drops.DropablePrefabs, &DropableTypeMap::Type, kind);
        // Kinds that several tables share are simply checked again.
        EXPECT_TRUE(drop && drop->DropablePrefab && drop->DropsAmount >= 1) << EnumName(kind);
    }
}

} // namespace
} // namespace quietus
