#pragma once

#include "platform/object/Ref.h"
#include "playtest/bot/FloorMap.h"

#include <optional>

namespace quietus {

class AbstractCharacter;
class EnemiesController;
class KeyDoorComplex;

// What to do next: walk up to a place, strike one of several enemies, or whichever of these comes cheapest. With
// neither, it is to keep out of harm's way.
struct Errand {
    bool IsIdle() const { return !place && quarry.empty(); }

    std::string_view purpose = "finding no way on"; // completes "the bot is ..."
    std::optional<Vec3> place = std::nullopt;
    std::vector<Ref<AbstractCharacter>> quarry = {};
    Ref<AbstractCharacter> load = nullptr; // a body to pick up or, once held, to lay on the place
    bool isBold = false;                   // being seen no longer matters, or is the point
};

// The bot's understanding of a level: what stands between the player and the exit, and what is worth a detour. It is
// made afresh for each decision.
class Errands {
public:
    Errands(const EnemiesController& enemies, const FloorMap& floor);

    // What the level cannot be won without.
    Errand Necessary() const;
    // The same, after light switches, boxes, the buttons of beams, and the enemies along the way. In a hurry they need
    // not come first.
    Errand Thorough(bool isInAHurry) const;

private:
    using Characters = std::vector<Ref<AbstractCharacter>>;

    // Each of these is idle when there is no such thing to do.
    Errand OpenTheWay() const;
    Errand UseKey() const;
    Errand StepIntoDoorway(const KeyDoorComplex& door) const;
    Errand WeighDownPlate() const;
    Errand BlastGlass() const;
    Errand ClearTheFloor() const;
    Errand WaitAtBarrier() const;
    Errand SwitchOffLights() const;
    Errand OpenBox() const;
    Errand SwitchOffBeams(const Vec3& goal) const;

    Characters Attackers() const;
    Characters EnemiesOnTheWay(const Vec3& goal) const;
    Ref<AbstractCharacter> BodyFor(const Vec3& plate) const;
    bool CanStrike(const AbstractCharacter& enemy) const;
    bool CanStandOn(const Vec3& point) const;
    bool CanStandBy(const Vec3& point) const;
    float WalkTo(const Vec3& point) const { return _walk[_floor.Nearest(point)]; }

    const EnemiesController& _enemies;
    const FloorMap& _floor;
    const AbstractCharacter& _player;
    FloorMap::Field _beamToll;
    FloorMap::Field _walk; // from the player, tolls included
    Characters _reachable;
};

} // namespace quietus
