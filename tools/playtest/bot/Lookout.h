#pragma once

#include "platform/object/Ref.h"
#include "playtest/bot/DangerMap.h"
#include "playtest/bot/Track.h"

#include <tuple>

namespace quietus {

class AbstractCharacter;
class Component;
class EnemiesController;
class FieldOfView;

// The bot's eyes. It watches the enemies and the cones drawn on the floor, never their paths or timers, and foresees
// which spots will be in view.
class Lookout {
public:
    explicit Lookout(const EnemiesController& enemies);

    // Once every `Track::kInterval`.
    void Observe();
    // Lines of sight are remembered until the floor changes.
    void ForgetFloor();

    Vec3 ForecastPosition(const AbstractCharacter& enemy, float seconds) const;
    // `weight` is the danger of one cone.
    void MarkCones(const FloorMap& floor, const AbstractCharacter& player, float weight, DangerMap& danger);

private:
    template <class T>
    struct Watched {
        Ref<T> subject;
        Track track;
    };

    void MarkCone(const FloorMap& floor, const Track& track, bool isLockedOn, float weight, DangerMap& danger);
    const std::vector<FloorMap::Spot>& SpotsInSight(const FloorMap& floor, const Vec3& eye, float radius);

    std::vector<Watched<AbstractCharacter>> _enemies;
    std::vector<Watched<FieldOfView>> _cones;
    std::map<std::tuple<int, int, int>, std::vector<FloorMap::Spot>> _inSight; // by the eye's cell and the radius
    std::vector<bool> _isCover;                                                // by spot
};

} // namespace quietus
