/*
 * Turns the dangerous things in the scene into danger on the spots and moments of a forecast, and
 * finds the spots that are under beams or in cover. MarkHazards runs a painter over bullets,
 * explosives, bomb marks and trigger volumes, and the painter scales each amount by one weight
 * before adding it to the caller's map. Volumes are matched to spots by one shared overlap search,
 * which also serves the beam toll and the cover. Nothing is kept between calls, so results
 * describe the scene as it is at that moment.
 */
#include "playtest/bot/Hazards.h"

#include "characters/enemies/bomber/BomberAttackPlayerState.h"
#include "characters/enemies/explosive/ExplosiveEnemy.h"
#include "core/container/DIContainer.h"
#include "core/states/UpdateStateMachine.h"
#include "flow/config/Configs.h"
#include "flow/config/EnemyData.h"
#include "flow/config/PrefabsContainer.h"
#include "flow/root/ProjectContext.h"
#include "level/hazards/bombs/Bomb.h"
#include "level/hazards/lasers/DamageTrigger.h"
#include "level/hazards/lasers/LaserButtons.h"
#include "level/hazards/traps/GasTrapDamager.h"
#include "level/hazards/traps/TrapButton.h"
#include "level/hiding/HidingPlace.h"
#include "level/lights/LevelLightSwitcherModel.h"
#include "level/lights/LightButton.h"
#include "level/projectiles/StraightBulletProjectile.h"
#include "platform/object/Scenes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace quietus {
namespace {

// PlanRoute charges danger by the second, on top of 1 for the time itself. At weight 1, a second
// at 60 costs 61, so a long detour is cheaper.
constexpr float kBulletDanger = 60.f;
constexpr float kBlastDanger = 40.f;
constexpr float kChargeDanger = 200.f;
constexpr float kBeamDanger = 60.f;
constexpr float kGasDanger = 60.f;
// Low enough to be crossed when the way round is long: at weight 1, a second here costs as much as
// four ordinary ones.
constexpr float kArmingDanger = 3.f; // of setting something off
constexpr float kRelightingDanger = 20.f;
// Added for each unit walked, so a step of 0.5 under a beam counts as 50.5 units.
constexpr float kBeamToll = 100.f;

constexpr float kBulletBerth = 0.75f;
constexpr float kBlastMargin = 0.5f;
constexpr float kChargeMargin = 2.f;
constexpr float kBlastWarning = 1.f; // seconds before a blast from which its reach is shunned

// Half the player's width, with a margin either way.
constexpr float kClearOf = 0.55f;
// Cover asks for a closer touch than the 0.55 used for hazards, so that a spot merely near a
// hiding place does not count.
constexpr float kWellInside = 0.22f;

// The spots on which a body of that radius touches the volume of some `T`.
template <class T>
std::vector<FloorMap::Spot> SpotsTouching(const FloorMap& floor, float radius) {
    // A spot is listed once for each volume it touches. Callers that assign a value are not
    // affected by the repeats, while MarkVolumes adds its danger for each.
    std::vector<FloorMap::Spot> spots;
    for (const Ref<T>& owner : Scenes::FindAll<T>()) {
        for (const Ref<Collider>& volume : owner->template GetComponentsInChildren<Collider>()) {
            const Shape shape = volume->WorldShape();
            // A coarse search first: the length of the extents reaches the corners of a box
            // however it is turned. The overlap test below then decides.
            for (const FloorMap::Spot spot : floor.Within(shape.center, Length(shape.Extents()) + radius)) {
                // The spot is lifted to the height of the volume's centre, so a beam or trigger
                // hung above the floor still counts.
                if (Overlaps(shape, Shape::Sphere(WithY(floor.Position(spot), shape.center.y), radius))) {
                    spots.push_back(spot);
                }
            }
        }
    }
    return spots;
}

// Holds references to the floor and the danger map, so it is meant to live no longer than one call
// of MarkHazards.
class HazardPainter {
public:
    HazardPainter(const FloorMap& floor, float weight, DangerMap& danger)
        : _floor(floor), _weight(weight), _danger(danger) {}

    void MarkBullets() const {
        for (const Ref<StraightBulletProjectile>& bullet : Scenes::FindAll<StraightBulletProjectile>()) {
            const Vec3 velocity = bullet->Velocity();
            // Found once for the whole flight; without a wall ahead the bullet is followed to the
            // end of the forecast.
            const auto wall =
                Physics::Raycast(bullet->Position(), velocity, Physics::kUnlimited, LayerMask::Named({"Wall"}));
            for (int moment = 0; moment < DangerMap::kMoments; ++moment) {
                const Vec3 flown = velocity * DangerMap::MiddleOf(moment);
                // The distance flown only grows with the moments, so the first one beyond the wall
                // ends the search.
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
                // The margin goes on a live bomb's blast radius only; an unarmed one is avoided
                // mildly, within the radius that would set it off.
                MarkDisc(bomb->Position(), settings.BombExplosionRadius + kBlastMargin, kBlastDanger);
            } else {
                MarkDisc(bomb->Position(), settings.BombActivationRadius, kArmingDanger);
            }
        }
        for (const Ref<ExplosiveEnemy>& body : Scenes::FindAll<ExplosiveEnemy>()) {
            if (body->IsCountingDown()) {
                // With 3 seconds to the blast, the disc is dangerous from second 2 onward. With
                // half a second left the start would be negative, and MarkDisc raises it to 0.
                MarkDisc(body->Position(), body->Data().DistanceToExplode + kBlastMargin, kBlastDanger,
                         body->SecondsToBlast() - kBlastWarning);
            } else if (IsChargingBomber(*body)) {
                // The bomber is marked where it stands now, not where it will be, hence the wider
                // margin and the highest danger.
                MarkDisc(body->Position(), body->Data().DistanceToExplode + kChargeMargin, kChargeDanger);
            }
        }
    }

    // A boss marks the floor where its bomb will land.
    void MarkBombTargets() const {
        // Any enemy will do, as it is only a way to the prefabs and settings. With none in the
        // scene, nothing is marked.
        const Ref<HostileCharacter> anyEnemy = Scenes::FindFirst<HostileCharacter>();
        if (!anyEnemy) {
            return;
        }
        const PrefabsContainer& prefabs = anyEnemy->Prefabs();
        const float reach = anyEnemy->GetConfigs().BombsSettings.FlyingBombExplosionRadius + kBlastMargin;
        for (const Ref<Node>& node : Scenes::Roots()) {
            // The marks are recognised by name among the root nodes, so one that is renamed or
            // given a parent would go unnoticed.
            if (node->Name() == prefabs.RedCrossPrefab.Prototype().Name() ||
                node->Name() == prefabs.ExplosionRange.Prototype().Name()) {
                MarkDisc(node->Position(), reach, kBlastDanger);
            }
        }
    }

    template <class T>
    void MarkVolumes(float danger) const {
        for (const FloorMap::Spot spot : SpotsTouching<T>(_floor, kClearOf)) {
            _danger.AddThroughout(spot, danger * _weight);
        }
    }

private:
    void MarkDisc(const Vec3& center, float radius, float danger, float fromSeconds = 0.f) const {
        for (const FloorMap::Spot spot : _floor.Within(center, radius)) {
            // Once dangerous, a disc stays so until the end of the forecast.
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
    painter.MarkVolumes<DamageTrigger>(kBeamDanger);
    painter.MarkVolumes<SingularDamageTrigger>(kGasDanger);
    painter.MarkVolumes<LaserPushButton>(kArmingDanger);
    painter.MarkVolumes<TrapButton>(kArmingDanger);
    // With the lights on there is nothing to relight, so the buttons carry no danger then.
    if (IsDark()) {
        painter.MarkVolumes<LightButton>(kRelightingDanger);
    }
}

bool IsChargingBomber(const AbstractCharacter& enemy) {
    const auto* bomber = dynamic_cast<const ExplosiveEnemy*>(&enemy);
    return bomber && bomber->StateMachine().IsIn<BomberAttackPlayerState>();
}

bool IsDark() {
    return !DIContainer::AsSingle<LevelLightSwitcherModel>()->IsLightActive();
}

FloorMap::Field BeamToll(const FloorMap& floor) {
    // Starts at zero for all spots, and has to be of the floor's size because DistancesFrom looks
    // tolls up by spot.
    FloorMap::Field toll(floor.Size());
    for (const FloorMap::Spot spot : SpotsTouching<DamageTrigger>(floor, kClearOf)) {
        toll[spot] = kBeamToll;
    }
    return toll;
}

std::vector<bool> FindCover(const FloorMap& floor) {
    std::vector<bool> isCover(floor.Size());
    for (const FloorMap::Spot spot : SpotsTouching<HidingPlace>(floor, kWellInside)) {
        isCover[spot] = true;
    }
    return isCover;
}

} // namespace quietus
