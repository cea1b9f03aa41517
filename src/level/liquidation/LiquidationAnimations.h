#pragma once

#include "core/container/IDependency.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace quietus {

class AbstractCharacter;
class ICoroutineRunner;
class Node;

// Flies bodies away on balloons. The flight runs on the scene's manager, so that it outlasts whatever started it.
class LiquidationAnimations final : public Object, public IDependency {
public:
    void Inject() override;
    void Init(ICoroutineRunner& routineRunner);

    // Both are destroyed at the end of the flight.
    void RemoveEnemyFromSceneByBalloons(AbstractCharacter& body, Node& balloons);

private:
    Routine FlyAway(Ref<AbstractCharacter> body, Ref<Node> balloons) const;

    Ref<ICoroutineRunner> _routineRunner;
};

} // namespace quietus
