/*
 * Registers the player's six states with the machine. All but the blocked one receive the machine
 * itself, through which they reach the parts and the context.
 */
#include "player/states/PlayerStateMachine.h"

#include "player/states/PlayerBlockedState.h"
#include "player/states/PlayerDragBodyState.h"
#include "player/states/PlayerFlipState.h"
#include "player/states/PlayerMovementState.h"
#include "player/states/PlayerPushedState.h"
#include "player/states/PlayerSlowmoKillingState.h"

namespace quietus {

PlayerStateMachine::PlayerStateMachine(PlayerParts parts) : _parts(std::move(parts)) {
    AddState<PlayerBlockedState>();
    // PlayerState binds a reference to the parts in its constructor, so _parts must be set by now.
    AddState<PlayerMovementState>(*this);
    AddState<PlayerFlipState>(*this);
    AddState<PlayerSlowmoKillingState>(*this);
    AddState<PlayerDragBodyState>(*this);
    AddState<PlayerPushedState>(*this);
}

} // namespace quietus
