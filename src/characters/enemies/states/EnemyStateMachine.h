#pragma once

#include "core/states/UpdateStateMachine.h"
#include "platform/object/Node.h"

namespace quietus {

class AbstractEnemy;

// The states that every enemy has: the three kinds of work, frozen, blinded and dead. A kind's machine adds its own.
class EnemyStateMachine : public UpdateStateMachine {
public:
    // The spine is given only by a kind that aims with it.
    explicit EnemyStateMachine(AbstractEnemy& enemy, const Ref<Node>& spineToRotate = nullptr);

protected:
    // Examining a body or a place, and looking around on the spot.
    void AddInvestigationStates(AbstractEnemy& enemy);
};

} // namespace quietus
