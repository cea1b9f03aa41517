#pragma once

#include "playtest/bot/Errands.h"
#include "playtest/bot/Lookout.h"
#include "playtest/bot/RoutePlanner.h"

namespace quietus {

class Json;
class PlayerContainer;
class Playtest;

struct BotOptions {
    bool isGod = false;      // takes no damage, and otherwise plays the same
    bool isStraight = false; // takes the shortest way, blind to cones and hazards
};

enum class BotResult { Won, Lost, Stuck };

struct BotReport {
    Json ToJson() const;

    BotResult result = BotResult::Stuck;
    float seconds = 0.f;
    int kills = 0;
    float health = 0.f;
    int timesSeen = 0;
    std::string ending; // what it was doing, and where, unless it won
};

// Plays one level by touch. Five times a second it picks an errand, foresees the dangers and plans a route through
// them; in between it steers along the route, and strikes whoever comes within reach. The longer it gets nowhere the
// more risk it accepts, and in the end it gives up.
class Bot {
public:
    // The level must have been started.
    Bot(Playtest& game, const BotOptions& options);

    BotReport Play();

private:
    void Observe();
    void Think();
    void Act();

    void ChooseErrand();
    std::vector<Destination> DestinationsOf(const Errand& errand) const;
    DangerMap ForeseeDanger();
    void MeasureProgress();

    Ref<AbstractCharacter> ChooseVictim() const;
    Vec2 StickToStrike(const AbstractCharacter& victim) const;
    Vec3 NextWaypoint() const;
    Vec2 StickToFollowRoute() const;
    Vec2 StickToward(const Vec3& point, float deflection) const;
    void HoldStick(Vec2 deflection);

    bool CanPickUpLoad() const;
    void Drag();
    void DropLoad();

    // For whoever wonders how a run went.
    void Note(std::string_view event) const;
    std::string Whereabouts() const;
    bool IsOver() const;
    BotReport Report() const;

    Playtest& _game;
    BotOptions _options;
    Ref<EnemiesController> _enemies;
    Ref<PlayerContainer> _player;
    FloorMap _floor;
    Lookout _lookout;

    Errand _errand;
    Route _route;
    Ref<AbstractCharacter> _victim;

    // In game seconds, except the first.
    double _startedAt;
    double _observedAt;
    double _setsOutAt;
    double _plannedAt;

    float _impatience = 0.f; // how long it has been getting nowhere
    float _closest = FloorMap::kUnreachable;
    float _enemyHealth = 0.f;
    bool _isInAHurry = false; // it ran out of patience since the last wound it dealt
    float _health = 0.f;
    int _timesSeen = 0;
    bool _isSeen = false;
};

} // namespace quietus
