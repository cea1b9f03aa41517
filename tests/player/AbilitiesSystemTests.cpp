/*
 * Checks which abilities are offered as wounds deepen and abilities are gained, and what survives
 * a restart of the mission. The fixture starts a tiny level with no guards, so health changes by
 * the tests' own hits; the last test launches another level itself. The player is looked up anew
 * at each use, which matters once a reload has replaced the scene.
 */
#include "flow/config/AbilitiesContainer.h"
#include "flow/gameplay/GameManager.h"
#include "flow/scenes/GameScenes.h"
#include "platform/content/Content.h"
#include "player/PlayerContainer.h"
#include "player/abilities/AbilitiesSystem.h"
#include "support/game/GameplayTest.h"

namespace quietus {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::Not;

class AbilityOffers : public GameplayTest {
protected:
    void SetUp() override { Play(R"({"plan": ["#####", "#.P.#", "#####"]})", {.globalLevel = 32}); }

    static AbilitiesSystem& Abilities() { return Service<AbilitiesSystem>(); }

    static bool Hurt(float damage) { return Player().TakeDamage(damage, DamageTypes::Physical, {}, {}); }
};

TEST_F(AbilityOffers, TheWorseTheWoundsTheMoreHealsAreOffered) {
    // Health is a share of the maximum and must fall from row to row, because each hit takes off
    // the difference: with a maximum of 100 the hits are 0, 10, 25, 10, 15 and 15.
    const struct {
        float health;
        long strong;
        long weak;
    } cases[] = {{1.f, 0, 0}, {0.9f, 0, 1}, {0.65f, 0, 2}, {0.55f, 1, 0}, {0.4f, 1, 1}, {0.25f, 2, 0}};
    const float maxHealth = Player().GetCurrentHealth();
    for (const auto& [health, strong, weak] : cases) {
        Hurt(Player().GetCurrentHealth() - health * maxHealth);
        const auto offers = Abilities().GenerateAbilitites();
        EXPECT_EQ(std::ranges::count(offers, AbilityType::HealStrong), strong) << health;
        EXPECT_EQ(std::ranges::count(offers, AbilityType::HealWeak), weak) << health;
    }
}

TEST_F(AbilityOffers, NothingOwnedOrInConflictIsOfferedAndArmourStandsInForAnEmptySection) {
    Abilities().AddNewAbility(AbilityType::Invisibility);
    // The offers are drawn by chance, so a single draw without the barred types would prove
    // little.
    for (int roll = 0; roll < 50; ++roll) {
        for (const AbilityType barred :
             {AbilityType::Invisibility, AbilityType::EnemyDisguise, AbilityType::GrassHide}) {
            ASSERT_THAT(Abilities().GenerateAbilitites(), Not(Contains(barred)));
        }
    }
    for (const Ref<AbilityConfig>& ability : Content::Load<AbilitiesContainer>("configs/Abilities")->GetAbilities()) {
        // Level 1000 is above the 32 the fixture plays at, which leaves no ability of its own to
        // offer.
        ability->StartLevel = 1000;
    }
    EXPECT_THAT(Abilities().GenerateAbilitites(), Each(AbilityType::Armor));
}

TEST_F(AbilityOffers, WoundsArmourAndAbilitiesLastUntilTheMissionStartsAgain) {
    Launch({.level = 2});
    // The wound comes before the armour, so the whole 40% comes off health and 60% is left.
    Hurt(Player().GetCurrentHealth() * 0.4f);
    for (const AbilityType type : {AbilityType::Armor, AbilityType::Speedup, AbilityType::Revive}) {
        Abilities().AddNewAbility(type);
    }
    const float armor = Player().GetCurrentArmor();
    ASSERT_GT(armor, 0.f);
    GameScenes::ReloadScene(/*async=*/false);
    RunFrames(3);
    EXPECT_NEAR(Player().GetCurrentHealthPercentage(), 0.6f, 1e-4f);
    EXPECT_EQ(Player().GetCurrentArmor(), armor);
    EXPECT_TRUE(Abilities().HasAbility(AbilityType::Speedup));

    EXPECT_TRUE(Hurt(1e4f));
    EXPECT_FALSE(Player().IsKilled()) << "the revive was carried over too";
    EXPECT_EQ(Player().GetCurrentHealthPercentage(), 1.f);
    Hurt(1e4f);
    EXPECT_TRUE(Player().IsKilled());

    // Cleanup also empties what a restart would bring back, so the restore that follows finds no
    // Speedup.
    Abilities().CleanupAbilities();
    Abilities().RestoreAbilities();
    EXPECT_FALSE(Abilities().HasAbility(AbilityType::Speedup));
}

} // namespace
} // namespace quietus
