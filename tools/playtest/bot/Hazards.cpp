#include "playtest/bot/Hazards.h"

#include "characters/enemies/explosive/ExplosiveEnemy.h"
#include "flow/config/Configs.h"
#include "flow/config/EnemyData.h"
#include "flow/config/PrefabsContainer.h"
#include "flow/root/ProjectContext.h"
#include "level/hazards/bombs/Bomb.h"
#include "level/projectiles/StraightBulletProjectile.h"
#include "platform/object/Scenes.h"
#include "platform/physics/Physics.h"

namespace quietus {
namespace {

constexpr float kBulletDanger = 60.f;
constexpr float kBlastDanger = 40.f;
constexpr float kArmingDanger = 3.f;

constexpr float kBulletBerth = 0.75f;
constexpr float kBlastMargin = 0.5f;
constexpr float kBlastWarning = 1.f; // seconds before a blast from which its reach is shunned

class HazardPainter {
public:
    HazardPainter(const FloorMap& floor, float weight, DangerMap& danger)
        : _floor(floor), _weight(weight), _danger(danger) {}

    void MarkBullets() const {
        for (const Ref<StraightBulletProjectile>& bullet : Scenes::FindAll<StraightBulletProjectile>()) {
            const Vec3 velocity = bullet->Velocity();
            const auto wall =
                Physics::Raycast(bullet->Position(), velocity, Physics::kUnlimited, LayerMask::Named({"Wall"}));
            for (int moment = 0; moment < DangerMap::kMoments; ++moment) {
                const Vec3 flown = velocity * DangerMap::MiddleOf(moment);
                if (wall && Length(flown) > wall->distance) {
                    break;
                }
                for (const FloorMap::Spot spot : _floor.Within(bullet->Position() + flown, kBulletBerth)) {
                    _danger.Add(spot, moment, kBulletDanger * _weight);
                }
            }
        }
    }

    void MarkExplosives() const {
        const BombsSettings& settings = ProjectContext::Current().GetConfigs().BombsSettings;
        for (const Ref<Bomb>& bomb : Scenes::FindAll<Bomb>()) {
            if (bomb->IsActivated()) {
                MarkDisc(bomb->Position(), settings.BombExplosionRadius + kBlastMargin, kBlastDanger);
            } else {
                MarkDisc(bomb->Position(), settings.BombActivationRadius, kArmingDanger);
            }
        }
        for (const Ref<ExplosiveEnemy>& body : Scenes::FindAll<ExplosiveEnemy>()) {
            if (body->IsCountingDown()) {
                MarkDisc(body->Position(), body->Data().DistanceToExplode + kBlastMargin, kBlastDanger,
                         body->SecondsToBlast() - kBlastWarning);
            }
        }
    }

    // A boss marks the floor where its bomb will land.
    void MarkBombTargets() const {
        const Ref<HostileCharacter> anyEnemy = Scenes::FindFirst<HostileCharacter>();
        if (!anyEnemy) {
            return;
        }
        const PrefabsContainer& prefabs = anyEnemy->Prefabs();
        const float reach = anyEnemy->GetConfigs().BombsSettings.FlyingBombExplosionRadius + kBlastMargin;
        for (const Ref<Node>& node : Scenes::Roots()) {
            if (node->Name() == prefabs.RedCrossPrefab.Prototype().Name() ||
                node->Name() == prefabs.ExplosionRange.Prototype().Name()) {
                MarkDisc(node->Position(), reach, kBlastDanger);
            }
        }
    }

private:
    void MarkDisc(const Vec3& center, float radius, float danger, float fromSeconds = 0.f) const {
        for (const FloorMap::Spot spot : _floor.Within(center, radius)) {
            for (int moment = DangerMap::MomentAt(std::max(fromSeconds, 0.f)); moment < DangerMap::kMoments; ++moment) {
                _danger.Add(spot, moment, danger * _weight);
            }
        }
    }

    const FloorMap& _floor;
    float _weight;
    DangerMap& _danger;
};

} // namespace

void MarkHazards(const FloorMap& floor, float weight, DangerMap& danger) {
    const HazardPainter painter(floor, weight, danger);
    painter.MarkBullets();
    painter.MarkExplosives();
    painter.MarkBombTargets();
}

std::vector<bool> FindCover(const FloorMap& floor) {
    return std::vector<bool>(floor.Size());
}

} // namespace quietus
