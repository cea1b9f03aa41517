/*
 * Checks how armour and health share damage, first on a bare HealthContainer without a bar, then
 * on one that feeds a CombinedHealthbar in a running level. The container takes, in order, its
 * bar, the health maximum and start, the armour maximum and start, and the damage types it
 * ignores.
 */
#include "characters/bars/CombinedHealthbar.h"
#include "characters/base/HealthContainer.h"
#include "flow/config/Configs.h"
#include "platform/content/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "support/game/GameplayTest.h"

namespace quietus {
namespace {

TEST(Health, ArmourTakesAHitFirstAndPassesOnTheRest) {
    struct Case {
        float armor, damage, armorLeft, healthLeft;
        bool kills;
    };
    // Armour absorbs up to its own amount: 8 damage against 5 armour leaves 3 for health, so 10 -
    // 3 = 7 remain. Exactly 5 stops at the armour. TakeDamage returns true when health reaches 0,
    // so 9.5, which leaves half a point, is no kill.
    for (const Case& hit : {Case{5, 8, 0, 7, false}, Case{5, 5, 0, 10, false}, Case{5, 2, 3, 10, false},
                            Case{0, 9.5f, 0, 0.5f, false}, Case{0, 10, 0, 0, true}, Case{5, 15, 0, 0, true}}) {
        SCOPED_TRACE(::testing::Message() << "armour " << hit.armor << ", damage " << hit.damage);
        HealthContainer health(nullptr, 10.f, 10.f, 5.f, hit.armor);
        EXPECT_EQ(health.TakeDamage(hit.damage, DamageTypes::Physical), hit.kills);
        EXPECT_EQ(health.GetCurrentArmorAbsolute(), hit.armorLeft);
        EXPECT_EQ(health.GetCurrentHealthAbsolute(), hit.healthLeft);
    }
}

TEST(Health, IgnoresListedDamageAndStopsAtItsMaximums) {
    HealthContainer health(nullptr, 10.f, 4.f, 5.f, 0.f, {DamageTypes::Toxic});
    EXPECT_FALSE(health.TakeDamage(100.f, DamageTypes::Toxic));
    EXPECT_EQ(health.GetCurrentHealthAbsolute(), 4.f);

    health.Heal(100.f);
    health.AddArmor(100.f);
    EXPECT_EQ(health.GetCurrentHealthAbsolute(), 10.f);
    EXPECT_EQ(health.GetCurrentArmorAbsolute(), 5.f);
}

using Healthbar = GameplayTest;

TEST_F(Healthbar, ShowsHealthWithArmourAtItsEndAndFadesOverItsLastSecond) {
    Play(R"({"plan": ["#X#", "#.#", "#.#", "#P#", "###"]})");
    const Configs configs; // shows a bar for 4 s
    const Ref<CombinedHealthbar> bar = Template<CombinedHealthbar>("characters/bars:HealthBar").Instantiate();
    const auto strip = [&](const char* name) -> RectTransform& {
        return RectTransform::Of(*bar->GetNode().FindDescendant(name));
    };
    // Measured before Init, because the strip is later compared with this unscaled width.
    const float fullWidth = strip("Health").Width();
    bar->Init(configs, true);
    const HealthContainer health(bar, 10.f, 5.f, 4.f, 4.f);

    // The bar lasts 4 s and fades through the last of them: still opaque at 2.9 s, half faded at
    // 3.5 s and switched off at 4.1 s.
    RunSeconds(2.9f);
    EXPECT_NEAR(strip("Health").Width(), 0.7f * fullWidth, 0.01f);
    EXPECT_NEAR(strip("Armor").AnchoredPosition().x, 0.5f * fullWidth, 0.01f);
    EXPECT_EQ(bar->GetComponent<CanvasGroup>()->Alpha(), 1.f);
    RunSeconds(0.6f);
    EXPECT_NEAR(bar->GetComponent<CanvasGroup>()->Alpha(), 0.5f, 0.05f);
    RunSeconds(0.6f);
    EXPECT_FALSE(bar->GetNode().IsActive());
}

} // namespace
} // namespace quietus
