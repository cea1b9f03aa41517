/*
 * Gives the player's states their shared actions: reading the speed-up factor, dealing a blow and
 * going back to movement. A blow's haptic and camera shake come whether or not it kills.
 */
#include "player/states/PlayerState.h"

#include "characters/enemies/default/DefaultEnemy.h"
#include "core/container/DIContainer.h"
#include "flow/config/AbilitiesContainer.h"
#include "flow/config/Configs.h"
#include "flow/services/VibrationManager.h"
#include "level/rewards/IPlayerKillRewardsLevelContext.h"
#include "player/PlayerContainer.h"
#include "player/abilities/AbilitiesSystem.h"
#include "player/camera/CameraController.h"
#include "player/states/PlayerMovementState.h"

namespace quietus {

float PlayerState::SpeedupFactor() const {
    const Ref<AbilityConfig> speedup = _parts.abilities->GetAbilityByType(AbilityType::Speedup);
    // The neutral factor lets a caller multiply by the result without asking whether the ability
    // is owned.
    return speedup ? speedup->SomeValue : 1.f;
}

void PlayerState::Strike(AbstractCharacter& victim) const {
    DIContainer::AsSingle<VibrationManager>()->PlayerSlash();
    const Vec3 position = _parts.player.Position();
    const bool killed = victim.TakeDamage(_parts.configs->PlayerSettings.PlayerDefaultDamage, DamageTypes::Physical,
                                          {"Player", position, /*IsDirectionalKill=*/true}, position);
    // The reward needs both a kill reported by this very blow and a victim of the DefaultEnemy
    // type; other characters die without one.
    if (killed && dynamic_cast<const DefaultEnemy*>(&victim)) {
        DIContainer::AsSingle<IPlayerKillRewardsLevelContext>()->AddKillEnemyReward();
    }
    _parts.camera->Shake(CameraShakingType::PlayerMeleeAttack);
}

void PlayerState::ReturnToMovement() const {
    _machine.Enter<PlayerMovementState>();
}

} // namespace quietus
