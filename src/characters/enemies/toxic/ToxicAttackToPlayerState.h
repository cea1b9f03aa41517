#pragma once

#include "characters/enemies/states/PursuitState.h"

#include <vector>

namespace quietus {

class AbstractEnemy;
class ParticleSystem;

// The toxic enemy's fight: he closes in to spraying distance, and swings the jet from the hips. While he sprays, the
// player is hurt in a steady rhythm, wherever the jet points.
class ToxicAttackToPlayerState final : public PursuitState, public ILateUpdateState {
public:
    ToxicAttackToPlayerState(AbstractEnemy& toxic, Node& hipsToRotate);

    void Update() override;
    void LateUpdate() override;
    void Exit() override;

private:
    struct ParticleEffectSetup {
        Ref<ParticleSystem> Particle;
        float DefaultEmission;
    };

    void Engage(float distanceToPlayer) override;
    void MoveToExactPoint() override;

    void StartSpray();
    void StopSpray();
    Routine Spray();
    // 0..1 of the effect's authored rates.
    void SetEmission(float share);
    void ResetParticlesEmission() { SetEmission(0.f); }

    AbstractEnemy& _toxic;
    Ref<Node> _hipsToRotate;
    Ref<Node> _createdFire;
    std::vector<ParticleEffectSetup> _particles;
    RoutineHandle _shootingRoutine;
    float _currentParticleEmitPercentage = 0.f;
    float _hipsRotationTimer = 0.f; // the phase of the swing, in radians
    bool _isShooting = false;
};

} // namespace quietus
