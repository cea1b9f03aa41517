#pragma once

#include "player/states/PlayerState.h"

namespace quietus {

class IDraggable;

// Walking backwards with a body in tow or, given the ability, carrying it on the back. Letting go of the stick after
// walking drops it.
class PlayerDragBodyState final : public PlayerState, public ILateUpdateState {
public:
    using PlayerState::PlayerState;

    void Enter() override;
    void Update() override;
    void LateUpdate() override;
    void Exit() override;

private:
    Vec3 PlaceOnBack() const;
    void LetGo(IDraggable& body) const;

    Ref<IDraggable> _objectToDrag;
    float _movementMagnitude = 0.f;
    float _speedupValue = 1.f;
    float _abilityCarryingLerpSpeed = 0.f; // how tightly a carried body follows; it grows while the body swings up
    bool _isMovedWhileDraggingBody = false;
    bool _isAbilityCarrying = false;
};

} // namespace quietus
