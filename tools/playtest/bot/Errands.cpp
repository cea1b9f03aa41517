#include "playtest/bot/Errands.h"

#include "characters/base/AbstractCharacter.h"
#include "characters/registry/EnemiesController.h"
#include "level/exits/ExitController.h"
#include "platform/object/Scenes.h"
#include "playtest/CommandTable.h"

namespace quietus {
namespace {

constexpr float kExitReach = 1.6f; // an exit is solid, so the floor ends short of it
constexpr float kBladeReach = 2.f;
constexpr float kFightRange = 7.f;
constexpr float kLongestDetour = 12.f;

} // namespace

Errands::Errands(const EnemiesController& enemies) : _enemies(enemies), _exit(Scenes::FindFirst<ExitController>()) {
    if (!_exit) {
        throw CommandFailure("the level has no exit");
    }
}

Errand Errands::Necessary(const FloorMap& floor) const {
    if (_exit->IsActive()) {
        const bool isInReach = floor.GapTo(_exit->Position()) <= kExitReach;
        return isInReach ? Errand{"making for the exit", _exit->Position()} : OpenTheWay(floor);
    }
    const auto isBoss = [](const Ref<AbstractCharacter>& enemy) { return enemy && enemy->IsBoss(); };
    Characters quarry = ReachableEnemies(floor);
    if (std::ranges::any_of(_enemies->LiveEnemies(), isBoss)) {
        std::erase_if(quarry, std::not_fn(isBoss));
    }
    return quarry.empty() ? OpenTheWay(floor) : Errand{.purpose = "hunting to open the exit", .quarry = quarry};
}

Errand Errands::Thorough(const FloorMap& floor, bool mayPassBy) const {
    if (Characters attackers = Attackers(floor); !attackers.empty()) {
        return {.purpose = "fighting", .quarry = std::move(attackers), .isFight = true};
    }
    Errand errand = Necessary(floor);
    if (!errand.place && errand.quarry.empty()) {
        return errand;
    }
    const Characters onTheWay =
        EnemiesOnTheWay(floor, errand.place ? *errand.place : errand.quarry.front()->Position());
    if (!onTheWay.empty() && !mayPassBy) {
        errand = {.purpose = "stalking"};
    }
    errand.quarry.insert(errand.quarry.end(), onTheWay.begin(), onTheWay.end());
    return errand;
}

Errand Errands::OpenTheWay(const FloorMap&) const {
    return {};
}

Errands::Characters Errands::ReachableEnemies(const FloorMap& floor) const {
    Characters enemies = _enemies->LiveEnemies();
    std::erase_if(enemies, [&](const Ref<AbstractCharacter>& enemy) {
        if (!enemy) {
            return true;
        }
        const Vec3 nearest = floor.Position(floor.Nearest(enemy->Position()));
        return HorizontalDistance(nearest, enemy->Position()) > kBladeReach ||
               !_enemies->HasNoWallBetweenPoints(nearest + kUp / 2.f, enemy->Position() + kUp / 2.f);
    });
    return enemies;
}

Errands::Characters Errands::Attackers(const FloorMap& floor) const {
    Characters enemies = ReachableEnemies(floor);
    std::erase_if(enemies, [this](const Ref<AbstractCharacter>& enemy) {
        return !enemy->IsSeePlayer() || !_enemies->GetPlayer()->IsExposed() || !enemy->IsCanBeAttacked() ||
               Distance(enemy->Position(), PlayerPosition()) > kFightRange;
    });
    return enemies;
}

Errands::Characters Errands::EnemiesOnTheWay(const FloorMap& floor, const Vec3& goal) const {
    const FloorMap::Field fromPlayer = floor.DistancesFrom(PlayerPosition());
    const FloorMap::Field toGoal = floor.DistancesFrom(goal);
    const float direct = fromPlayer[floor.Nearest(goal)];
    Characters enemies = ReachableEnemies(floor);
    std::erase_if(enemies, [&](const Ref<AbstractCharacter>& enemy) {
        const FloorMap::Spot spot = floor.Nearest(enemy->Position());
        return enemy->IsBoss() || (!enemy->IsBonus() && fromPlayer[spot] + toGoal[spot] > direct + kLongestDetour);
    });
    return enemies;
}

Vec3 Errands::PlayerPosition() const {
    return _enemies->GetPlayer()->Position();
}

} // namespace quietus
