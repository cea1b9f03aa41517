#pragma once

#include "platform/object/Ref.h"
#include "playtest/bot/FloorMap.h"

#include <optional>

namespace quietus {

class AbstractCharacter;
class EnemiesController;
class ExitController;

// What to do next: walk up to a place, strike one of several enemies, or whichever of these comes cheapest.
struct Errand {
    std::string_view purpose = "finding no way on"; // completes "the bot is ..."
    std::optional<Vec3> place = std::nullopt;
    std::vector<Ref<AbstractCharacter>> quarry = {};
    bool isFight = false; // they are coming for the player, so hiding from them is pointless
};

// The bot's understanding of a level: what stands between the player and the exit, and what is worth a detour.
class Errands {
public:
    explicit Errands(const EnemiesController& enemies);

    // What the level cannot be won without.
    Errand Necessary(const FloorMap& floor) const;
    // The same, after the enemies along the way. With `mayPassBy` they need not come first.
    Errand Thorough(const FloorMap& floor, bool mayPassBy) const;

private:
    using Characters = std::vector<Ref<AbstractCharacter>>;

    Errand OpenTheWay(const FloorMap& floor) const;
    Characters ReachableEnemies(const FloorMap& floor) const;
    Characters Attackers(const FloorMap& floor) const;
    Characters EnemiesOnTheWay(const FloorMap& floor, const Vec3& goal) const;
    Vec3 PlayerPosition() const;

    Ref<const EnemiesController> _enemies;
    Ref<ExitController> _exit;
};

} // namespace quietus
