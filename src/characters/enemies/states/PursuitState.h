#pragma once

#include "characters/enemies/states/EnemyState.h"

namespace quietus {

// The frame of every attack on a seen player. The enemy is alarmed and calls for help. Having lost sight of the player,
// it runs to where it last saw them, looks around and goes back to work; when that spot is out of reach, it looks
// around where it stands. A kind supplies what happens while the player is in view.
class PursuitState : public EnemyState, public IUpdateState {
public:
    // The way to the player is checked once in `pathCheckFrames` frames.
    explicit PursuitState(HostileCharacter& enemy, int pathCheckFrames = 30);

    void Enter() override;
    void Update() override;
    void Exit() override;

protected:
    // One frame with the player in view, at that straight distance.
    virtual void Engage(float distanceToPlayer) = 0;
    // One frame without.
    virtual void MoveToExactPoint();
    // Help is never called on a hidden player, whatever this answers.
    virtual bool IsCallingForHelp() const { return true; }

    void ChasePlayer();
    void AimAtPlayer();
    bool IsSeePlayer() const { return _isSeePlayer; }

private:
    void CallForHelp(const AbstractCharacter& player) const;
    void WatchPlayer(const AbstractCharacter& player);

    int _pathCheckFrames;
    Vec3 _lastSeenPlayerPoint{0.f};
    float _lookoutTimer = 0.f; // seconds spent looking around at that point
    bool _isSeePlayer = false;
    bool _isSkipedTick = false;
};

} // namespace quietus
