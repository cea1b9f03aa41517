#pragma once

#include "characters/enemies/base/WatchfulEnemy.h"
#include "level/explosions/ExplosionTypes.h"

namespace quietus {

class ExplodeTimer;

// An enemy whose body blows up some time after its death. Dragging the body starts the countdown afresh, and disposing
// of it ends the danger.
class ExplosiveEnemy : public WatchfulEnemy {
public:
    void Describe(FieldVisitor& fields) override;

    // Blows up, dead or alive, and leaves nothing behind. It happens once.
    void Explode();
    // Shows the blast's reach on the floor, with an inner disc grown by that share (0..1).
    void ShowExplosionRadius(float progress);

    bool IsCountingDown() const;
    // 1 at the countdown's start, 0 at the blast.
    float CountdownShare() const { return 1.f - _countdownElapsed / _timeBeforeExplode; }
    float SecondsToBlast() const { return _timeBeforeExplode - _countdownElapsed; }

protected:
    explicit ExplosiveEnemy(ExplosionType explosionType) : _explosionType(explosionType) {}

    void OnCreate() override;
    void OnDisable() override;
    void Tick() override;
    bool LeavesBloodPool() const final { return false; }

private:
    void ProcessExplosionTimer();
    void HideCountdown();

    Ref<ExplodeTimer> _explodeTimer;
    Ref<Node> _explosionRadius;     // of radius 1; its first child is the inner disc
    float _timeBeforeExplode = 5.f; // seconds

    ExplosionType _explosionType;
    float _countdownElapsed = 0.f; // seconds
    bool _hasExploded = false;
};

} // namespace quietus
