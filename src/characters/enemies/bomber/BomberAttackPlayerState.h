#pragma once

#include "characters/enemies/states/PursuitState.h"

namespace quietus {

class ExplosiveEnemy;

// The bomber runs until the player is within his blast, screams for a second and goes off. From the scream on he cannot
// be struck, and only the disposal of his body stops the blast.
class BomberAttackPlayerState final : public PursuitState {
public:
    explicit BomberAttackPlayerState(ExplosiveEnemy& bomber);

    void Update() override;

private:
    void Engage(float distanceToPlayer) override;
    Routine WindUp();

    ExplosiveEnemy& _bomber;
    bool _isExplode = false;
};

} // namespace quietus
