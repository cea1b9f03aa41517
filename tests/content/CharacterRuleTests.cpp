/*
 * Walks the enemies that the campaign's levels place and checks their data, colliders and paths
 * against rules the running game takes for granted. The shared fixture loads the mission
 * catalogue, goes from group to mission to level, and hands each enemy in a level's prototype to
 * the check a test passes in. The last test leaves enemies aside and compares the bones of the
 * disguise with the nodes of each skin.
 */
#include "characters/enemies/default/DefaultEnemy.h"
#include "characters/enemies/gunguys/MachineGunguy.h"
#include "economy/EconomyTest.h"
#include "flow/config/AbilitiesContainer.h"
#include "flow/config/EnemyData.h"
#include "flow/levels/Level.h"
#include "flow/progress/MissionsContainer.h"
#include "level/props/CustomPath.h"
#include "platform/content/Content.h"
#include "platform/object/EnumNames.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/geometry/Model.h"
#include "player/skin/Skin.h"

namespace quietus {

// What the game relies on in its characters and their paths, without checking it at run time.

namespace {

class CharacterRules : public EconomyTest {
protected:
    // In the campaign and in the rooms.
    static void ForEachEnemy(const std::function<void(const HostileCharacter&)>& check) {
        for (const MissionsGroup& group : Content::Load<MissionsContainer>("campaign/Catalogue")->GetGroups()) {
            for (int mission = 0; mission < group.GetMissionsAmount(); ++mission) {
                for (const LevelDefinition& level : group.GetMissionDefinitions(mission)) {
                    const Level& authored = level.LevelPrefab.Prototype();
                    // Inactive nodes count too, since an enemy that starts switched off would
                    // otherwise go unchecked.
                    for (const auto& enemy :
                         authored.GetComponentsInChildren<HostileCharacter>(Search::IncludeInactive)) {
                        // The tests share this walk, so the trace is what tells which level and
                        // enemy a failure belongs to.
                        SCOPED_TRACE(level.LevelPrefab.Name() + ": " + enemy->GetNode().Name());
                        check(*enemy);
                    }
                }
            }
        }
    }

    // An enemy without a path counts as one with no points, so callers can compare without a null
    // check.
    static int PointsOf(const HostileCharacter& enemy) { return enemy.Path() ? enemy.Path()->GetPointsAmount() : 0; }
};

TEST_F(CharacterRules, EveryEnemyCanBeSeenHurtAndDisposedOf) {
    constexpr float kSightHeight = 0.62f;
    ForEachEnemy([](const HostileCharacter& enemy) {
        const Ref<CapsuleCollider> body = enemy.GetComponent<CapsuleCollider>();
        ASSERT_TRUE(body);
        // The sight height must fall strictly inside the capsule: a body 1.8 high centred at 0.9
        // passes, as 0.28 is less than 0.9.
        EXPECT_LT(std::abs(body->WorldCenter().y - kSightHeight), body->Height() / 2.f);

        const EnemyData& data = enemy.Data();
        EXPECT_GT(data.Health, 0);
        EXPECT_GT(data.ChaseSpeed, data.PatrolSpeed);
        EXPECT_EQ(data.ProjectileType, ProjectileTypes::Straight);
        // Reads as an implication: an enemy that is liquidated automatically must be liquidatable
        // at all.
        EXPECT_TRUE(data.IsLiquidatable || !data.IsAutomaticLiquidatable);
        EXPECT_TRUE(data.DefendRadius == 0.f || dynamic_cast<const DefaultEnemy*>(&enemy)) << "only guards shove";
        EXPECT_TRUE(!enemy.IsBonus() || data.ChanceToDrop == 100.f);
    });
}

TEST_F(CharacterRules, EveryEnemyHasThePathThatItsWorkNeeds) {
    ForEachEnemy([](const HostileCharacter& enemy) {
        if (enemy.IsBoss()) {
            const float damage = Tuning().PlayerSettings.PlayerDefaultDamage;
            // With a damage of 30, a boss of 100 health needs 4 points, as 3 blows take only 90.
            EXPECT_GE(PointsOf(enemy) * damage, enemy.Data().Health) << "a point for each blow";
            return;
        }
        // The cast is to a reference, so an enemy that is neither a boss nor an AbstractEnemy
        // throws std::bad_cast here.
        const EnemyActionType work = dynamic_cast<const AbstractEnemy&>(enemy).ActionType();
        if (dynamic_cast<const MachineGunguy*>(&enemy)) {
            EXPECT_EQ(work, EnemyActionType::Idle);
        } else if (work == EnemyActionType::Moving) {
            EXPECT_GE(PointsOf(enemy), 2);
        } else if (work == EnemyActionType::IdleRotating) {
            EXPECT_GE(PointsOf(enemy), 1);
            // A point within 0.1 of the enemy, measured horizontally, gives it no clear direction
            // to turn to.
            for (int point = 0; point < PointsOf(enemy); ++point) {
                EXPECT_GT(HorizontalDistance(enemy.Path()->GetPointPos(point), enemy.Position()), 0.1f);
            }
        }
    });
}

TEST_F(CharacterRules, EverySkinCanBlinkAndWearTheDisguise) {
    const auto disguise =
        Content::Load<AbilitiesContainer>("configs/Abilities")->GetAbilityByType(AbilityType::EnemyDisguise);
    const Model& uniform = *disguise->Object.Prototype().GetComponentInChildren<MeshRenderer>()->GetModel();
    for (const UpgradableType type : EnumValues<UpgradableType>()) {
        if (type == UpgradableType::None) {
            continue;
        }
        for (const std::string& look : {EnumName(type), EnumName(type) + "2"}) {
            SCOPED_TRACE(look);
            const Skin& skin = Template<Skin>("player/skins:" + look).Prototype();
            EXPECT_GE(skin.MainMesh->MaterialCount(), 3) << "the last two never blink";
            for (const std::string& bone : uniform.BoneNames()) {
                // A bone without a name has no node to look for and passes.
                EXPECT_TRUE(bone.empty() || skin.GetNode().FindDescendant(bone)) << bone;
            }
        }
    }
}

} // namespace
} // namespace quietus
