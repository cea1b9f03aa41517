/*
 * Decides what the bot should do next, from walking distances and reachable enemies worked out
 * once on construction. Necessary() gives the least that leads to the exit and, when the exit or
 * the quarry is out of reach, lets OpenTheWay() try one means after another. Thorough() puts
 * fights first and then sets detours before the necessary errand. An idle errand means that a
 * method found nothing, and it is the signal to try the next.
 */
#include "playtest/bot/Errands.h"

#include "characters/base/AbstractCharacter.h"
#include "characters/registry/EnemiesController.h"
#include "flow/config/Configs.h"
#include "flow/root/ProjectContext.h"
#include "level/doors/ButtonPushable.h"
#include "level/doors/KeyDoorComplex.h"
#include "level/drops/DropableBox.h"
#include "level/exits/ExitController.h"
#include "level/hazards/bombs/Bomb.h"
#include "level/hazards/lasers/LaserButtons.h"
#include "level/hazards/lasers/LaserComplex.h"
#include "level/lights/LightButton.h"
#include "level/props/Glass.h"
#include "level/triggers/CharacterTriggerCatchers.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/object/Scenes.h"
#include "platform/physics/Collider.h"
#include "playtest/CommandTable.h"
#include "playtest/bot/Hazards.h"

namespace quietus {
namespace {

// For what has to be trodden on, such as plates, keys and pads; kBeside is for what can only be
// approached.
constexpr float kUnderfoot = 0.6f;
constexpr float kBeside = 1.3f; // the floor ends short of whatever is solid
constexpr float kBladeReach = 2.f;
constexpr float kFightRange = 7.f;
constexpr float kLongestDetour = 12.f;
constexpr float kLongestWalkToSwitch = 14.f;
// Walks are measured with the toll included, so a prize behind a beam comes out beyond this limit
// and is left.
constexpr float kLongestWalkToPrize = 80.f; // less than the toll of one beam

template <class T>
std::vector<Ref<T>> Those(std::vector<Ref<T>> all, const auto& condition) {
    // Null references are dropped before the condition is tried, so conditions can take a plain
    // reference. std::invoke lets them be member functions as well as lambdas.
    std::erase_if(all, [&](const Ref<T>& one) { return !one || !std::invoke(condition, *one); });
    return all;
}

// The one with the least score; null when there is none.
template <class T>
Ref<T> Best(const std::vector<Ref<T>>& all, const auto& score) {
    return all.empty() ? nullptr : std::ranges::min(all, {}, [&](const Ref<T>& one) { return score(*one); });
}

std::vector<Ref<KeyDoorComplex>> ShutDoors() {
    return Those(Scenes::FindAll<KeyDoorComplex>(), std::not_fn(&KeyDoorComplex::IsOpened));
}

std::vector<Ref<Glass>> WholePanes() {
    // A pane counts as whole for as long as it has a navigation obstacle among its children.
    return Those(Scenes::FindAll<Glass>(),
                 [](const Glass& pane) { return pane.GetComponentInChildren<NavMeshObstacle>(); });
}

} // namespace

// The walk needs the player and the toll, and CanStrike() reads _floor and _enemies, so those
// members must be declared ahead of _walk and _reachable. The player must exist, as the reference
// is taken without a check.
Errands::Errands(const EnemiesController& enemies, const FloorMap& floor)
    : _enemies(enemies),
      _floor(floor),
      _player(*enemies.GetPlayer()),
      _beamToll(BeamToll(floor)),
      _walk(floor.DistancesFrom(_player.Position(), _beamToll)),
      _reachable(Those(enemies.LiveEnemies(), [this](const AbstractCharacter& enemy) { return CanStrike(enemy); })) {}

Errand Errands::Necessary() const {
    // If no plate can be served any more, the idle errand has no load, and Bot::Drag() then lets
    // the body go.
    if (_player.IsDragging()) {
        return WeighDownPlate();
    }
    const Ref<ExitController> exit = Scenes::FindFirst<ExitController>();
    if (!exit) {
        throw CommandFailure("the level has no exit");
    }
    if (exit->IsActive()) {
        // An active exit may still lie behind a barrier, in which case the way has to be opened
        // first.
        return CanStandBy(exit->Position()) ? Errand{"making for the exit", exit->Position()} : OpenTheWay();
    }
    const bool isBossAlive = !Those(_enemies.LiveEnemies(), &AbstractCharacter::IsBoss).empty();
    // While a boss lives, nobody else is hunted for the exit's sake; if the boss is out of reach,
    // the quarry is empty and the way must be opened instead.
    const Characters quarry = isBossAlive ? Those(_reachable, &AbstractCharacter::IsBoss) : _reachable;
    return quarry.empty() ? OpenTheWay() : Errand{.purpose = "hunting to open the exit", .quarry = quarry};
}

Errand Errands::Thorough(bool isInAHurry) const {
    // Comes before the check for dragging: a fight has no load, so a body in tow is dropped.
    if (Characters attackers = Attackers(); !attackers.empty()) {
        return {.purpose = "fighting", .quarry = std::move(attackers), .isBold = true};
    }
    Errand errand = Necessary();
    // These errands are returned as they are: detours would hold up a bold one or a haul, and an
    // idle one has no goal to measure them against.
    if (errand.IsIdle() || errand.isBold || _player.IsDragging()) {
        return errand;
    }
    if (Errand blackout = SwitchOffLights(); !blackout.IsIdle() && !isInAHurry) {
        return blackout;
    }
    // Worked out afresh on each call, so after a detour to a box the beams are weighed against the
    // way to the box. It relies on the errand having either a place or a quarry.
    const auto goal = [&errand] { return errand.place ? *errand.place : errand.quarry.front()->Position(); };
    const auto doFirst = [&errand](const Errand& detour) { errand = detour.IsIdle() ? errand : detour; };
    doFirst(OpenBox());
    doFirst(SwitchOffBeams(goal()));

    const Characters onTheWay = EnemiesOnTheWay(goal());
    if (!onTheWay.empty() && !isInAHurry) {
        // Drops the place, so that the route leads to these enemies alone until they are dealt
        // with. In a hurry the place stays, and they are merely added as further destinations.
        errand = {.purpose = "stalking"};
    }
    errand.quarry.insert(errand.quarry.end(), onTheWay.begin(), onTheWay.end());
    return errand;
}

Errand Errands::OpenTheWay() const {
    // The order is the order of preference: the first means that yields an errand wins.
    for (const auto means :
         {&Errands::UseKey, &Errands::WeighDownPlate, &Errands::BlastGlass, &Errands::ClearTheFloor}) {
        if (Errand errand = (this->*means)(); !errand.IsIdle()) {
            return errand;
        }
    }
    // A lit bomb may be about to open the way, so going to a barrier is left until no fuse burns.
    const bool isFuseBurning = !Those(Scenes::FindAll<Bomb>(), &Bomb::IsActivated).empty();
    return isFuseBurning ? Errand{"waiting for a blast"} : WaitAtBarrier();
}

Errand Errands::UseKey() const {
    for (const Ref<KeyDoorComplex>& door : ShutDoors()) {
        const Ref<EnemyTriggerCatcher> key = door->GetComponentInChildren<EnemyTriggerCatcher>();
        // A key within reach comes before a door whose key is already in hand, but only for the
        // same door; the first shut door that offers either decides.
        if (key && CanStandOn(key->Position())) {
            return {"fetching a key", key->Position()};
        }
        if (door->IsPickedUpKey() && CanStandBy(door->Position())) {
            return StepIntoDoorway(*door);
        }
    }
    return {};
}

// A door that its plate held open as the player came up with the key shuts again once the plate is left, and only a
// new step into its doorway turns the key: so a player who stands there with the door shut steps back first.
Errand Errands::StepIntoDoorway(const KeyDoorComplex& door) const {
    const Errand unlock{"unlocking a door", door.Position()};
    const Ref<DoorTriggerCatcher> doorway = door.GetComponentInChildren<DoorTriggerCatcher>();
    const Ref<Collider> zone = doorway ? doorway->GetComponent<Collider>() : nullptr;
    if (!zone) {
        return unlock;
    }
    const Bounds bounds = zone->WorldBounds();
    // The player's height is replaced by that of the centre, so only the position in plan counts.
    if (!bounds.Contains(WithY(_player.Position(), bounds.Center().y))) {
        return unlock;
    }
    Vec3 back = Normalized(Flat(_player.Position() - bounds.Center()));
    // Exactly on the centre there is no direction to leave by, so the player backs away from where
    // they face.
    if (back == Vec3()) {
        back = -Flat(_player.Forward());
    }
    // Half the longer side plus the margin: a zone of 2 by 1 gives 1 + 1.3 = 2.3 from its centre.
    const float clear = std::max(bounds.Size().x, bounds.Size().z) / 2.f + kBeside;
    const Vec3 outside = Flat(bounds.Center() + back * clear);
    // With no floor at that point, walking to the door is all that remains.
    return CanStandOn(outside) ? Errand{"stepping back from a door", outside} : unlock;
}

Errand Errands::WeighDownPlate() const {
    for (const Ref<KeyDoorComplex>& door : Scenes::FindAll<KeyDoorComplex>()) {
        const Ref<ButtonPushable> plate = door->GetComponentInChildren<ButtonPushable>();
        if (!plate || !CanStandOn(plate->Position())) {
            continue;
        }
        // A door that the player holds open shuts again before they get there.
        const bool isHeldByPlayer = HorizontalDistance(plate->Position(), _player.Position()) <= kBeside;
        // The haul has two stages with the same load: the place is the body until the player drags
        // it, and the plate from then on. An open door is passed over unless the player is the one
        // near its plate.
        if (const Ref<AbstractCharacter> body = BodyFor(plate->Position());
            body && (!door->IsOpened() || isHeldByPlayer)) {
            return _player.IsDragging()
                       ? Errand{.purpose = "dragging a body to a plate", .place = plate->Position(), .load = body}
                       : Errand{.purpose = "fetching a body", .place = body->Position(), .load = body};
        }
    }
    return {};
}

Errand Errands::BlastGlass() const {
    const float reach = ProjectContext::Current().GetConfigs().BombsSettings.BombExplosionRadius;
    for (const Ref<Bomb>& bomb : Scenes::FindAll<Bomb>()) {
        const auto isInBlast = [&](const Glass& pane) { return Distance(pane.Position(), bomb->Position()) <= reach; };
        // Only a bomb with a whole pane within its blast is worth arming, so glass already broken
        // does not attract the bot again.
        if (!bomb->IsActivated() && CanStandBy(bomb->Position()) && !Those(WholePanes(), isInBlast).empty()) {
            return {"arming a bomb", bomb->Position()};
        }
    }
    return {};
}

// It yields bodies for plates, and some of them blow up.
Errand Errands::ClearTheFloor() const {
    return {.purpose = "clearing the floor", .quarry = _reachable};
}

// A patrol may open the door from the other side, and a guard who sees the player through glass shoots it out.
Errand Errands::WaitAtBarrier() const {
    const auto isBeside = [this](const Component& barrier) { return CanStandBy(barrier.Position()); };
    const auto gapToEnemy = [this](const Component& barrier) {
        const auto gap = [&](const Component& enemy) { return Distance(enemy.Position(), barrier.Position()); };
        const Ref<AbstractCharacter> nearest = Best(_enemies.LiveEnemies(), gap);
        // With no enemy alive all barriers score zero, and the first one is taken.
        return nearest ? gap(*nearest) : 0.f;
    };
    if (const Ref<Glass> pane = Best(Those(WholePanes(), isBeside), gapToEnemy)) {
        // Being bold, it is returned by Thorough() without detours, and the bot marks the cones
        // with a far lower danger, as being seen is the purpose.
        return {.purpose = "drawing fire at the glass", .place = pane->Position(), .isBold = true};
    }
    const Ref<KeyDoorComplex> door = Best(Those(ShutDoors(), isBeside), gapToEnemy);
    return door ? Errand{"waiting at a door", door->Position()} : Errand{};
}

Errand Errands::SwitchOffLights() const {
    const auto walk = [this](const LightButton& pad) { return WalkTo(pad.Position()); };
    const auto isNear = [&](const LightButton& pad) {
        return CanStandOn(pad.Position()) && walk(pad) <= kLongestWalkToSwitch;
    };
    const Ref<LightButton> pad = Best(Those(Scenes::FindAll<LightButton>(), isNear), walk);
    return pad && !IsDark() ? Errand{"switching off the lights", pad->Position()} : Errand{};
}

Errand Errands::OpenBox() const {
    const auto walk = [this](const DropableBox& box) { return WalkTo(box.Position()); };
    const auto isWorthIt = [&](const DropableBox& box) {
        return !box.IsOpened() && CanStandBy(box.Position()) && walk(box) <= kLongestWalkToPrize;
    };
    const Ref<DropableBox> box = Best(Those(Scenes::FindAll<DropableBox>(), isWorthIt), walk);
    return box ? Errand{"opening a box", box->Position()} : Errand{};
}

Errand Errands::SwitchOffBeams(const Vec3& goal) const {
    const FloorMap::Field plainWalk = _floor.DistancesFrom(_player.Position());
    // What the beams add to a walk: 120 with the toll against 20 without makes 100. A button with
    // no beam before it is then worth it, since 0 + 12 is less than 100; at a toll of 10 for the
    // goal it is not.
    const auto toll = [&](const Vec3& point) { return WalkTo(point) - plainWalk[_floor.Nearest(point)]; };
    std::vector<Ref<LaserButton>> buttons;
    for (const Ref<LaserComplex>& group : Those(Scenes::FindAll<LaserComplex>(), &LaserComplex::IsOn)) {
        // A group without a button adds a null here, which Those() removes below.
        buttons.push_back(group->GetComponentInChildren<LaserButton>());
    }
    const auto savesABurn = [&](const LaserButton& button) {
        return CanStandOn(button.Position()) && toll(button.Position()) + kLongestDetour < toll(goal);
    };
    const Ref<LaserButton> button =
        Best(Those(buttons, savesABurn), [this](const LaserButton& one) { return WalkTo(one.Position()); });
    return button ? Errand{"switching off beams", button->Position()} : Errand{};
}

Errands::Characters Errands::Attackers() const {
    return Those(_reachable, [this](const AbstractCharacter& enemy) {
        // Charging bombers are left out here and in EnemiesOnTheWay(), so the bot does not seek
        // them out for these errands.
        return (_player.IsExposed() || enemy.IsAlarmed()) && enemy.IsSeePlayer() && !IsChargingBomber(enemy) &&
               enemy.IsCanBeAttacked() && WalkTo(enemy.Position()) <= kFightRange;
    });
}

Errands::Characters Errands::EnemiesOnTheWay(const Vec3& goal) const {
    const FloorMap::Field toGoal = _floor.DistancesFrom(goal, _beamToll);
    return Those(_reachable, [&](const AbstractCharacter& enemy) {
        // The extra walk that a visit costs: 8 to the enemy and 10 on to the goal, against 15
        // direct, is a detour of 3. One search from the goal serves all enemies.
        const float detour = WalkTo(enemy.Position()) + toGoal[_floor.Nearest(enemy.Position())] - WalkTo(goal);
        return !enemy.IsBoss() && !IsChargingBomber(enemy) &&
               detour <= (enemy.IsBonus() ? kLongestWalkToPrize : kLongestDetour);
    });
}

Ref<AbstractCharacter> Errands::BodyFor(const Vec3& plate) const {
    // The body in hand is the only candidate, so the haul does not switch to another halfway.
    if (_player.IsDragging()) {
        return _enemies.CurrentNearestEnemyToPlayerForDrag().As<AbstractCharacter>();
    }
    const auto isFree = [this](const AbstractCharacter& body) {
        const auto isUnder = [&](const ButtonPushable& one) {
            return Distance(one.Position(), body.Position()) <= kUnderfoot;
        };
        // A body lying on any plate is not free, as taking it away could shut the door it holds
        // open.
        return body.IsDraggable() && !body.IsHide() && !body.IsLiquidated() && CanStandBy(body.Position()) &&
               Those(Scenes::FindAll<ButtonPushable>(), isUnder).empty();
    };
    const FloorMap::Field haul = _floor.DistancesFrom(plate, _beamToll);
    // Nearest to the plate rather than to the player, because the haul is the part to keep short.
    return Best(Those(_enemies.KilledEnemies(), isFree),
                [&](const AbstractCharacter& body) { return haul[_floor.Nearest(body.Position())]; });
}

bool Errands::CanStrike(const AbstractCharacter& enemy) const {
    // The line is drawn half a unit up at both ends, so it is tested at body height and not along
    // the floor.
    const Vec3 waist = kUp / 2.f;
    // Starts from the floor spot nearest the enemy, so one standing off the floor map can still
    // count if the blade reaches them from its edge.
    const Vec3 nearest = _floor.Position(_floor.Nearest(enemy.Position()));
    return HorizontalDistance(nearest, enemy.Position()) <= kBladeReach &&
           _enemies.HasNoWallBetweenPoints(nearest + waist, enemy.Position() + waist);
}

bool Errands::CanStandOn(const Vec3& point) const {
    return _floor.GapTo(point) <= kUnderfoot;
}

bool Errands::CanStandBy(const Vec3& point) const {
    return _floor.GapTo(point) <= kBeside;
}

} // namespace quietus
