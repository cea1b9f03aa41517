/*
 * Gives a gunguy his reload bar and his shot. The bar leaves the body's hierarchy on creation, and
 * Tick carries it along from then on. Shoot makes the sound, the projectile and the animation
 * together.
 */
#include "characters/enemies/gunguys/Gunguy.h"

#include "characters/bars/ReloadBar.h"
#include "core/audio/IAudioManager.h"
#include "core/container/DIContainer.h"
#include "flow/config/EnemyData.h"
#include "flow/config/WeaponsContainer.h"
#include "level/projectiles/IProjectilesFactory.h"
#include "platform/content/Describe.h"

namespace quietus {

void Gunguy::Describe(FieldVisitor& fields) {
    AbstractEnemy::Describe(fields);
    DESCRIBE(fields, _spineToRotate, _reloadBar);
}

void Gunguy::OnCreate() {
    AbstractEnemy::OnCreate();
    // Measured before the bar is detached: a bar at height 2.5 over a body at 0.5 gives 2, which
    // Tick adds to his position.
    _yOffsetForReloadbar = _reloadBar->Position().y - Position().y;
    _reloadBar->GetNode().SetParent(nullptr);
}

void Gunguy::Tick() {
    AbstractEnemy::Tick();
    _reloadBar->UpdatePosition(Position() + kUp * _yOffsetForReloadbar, CameraForward());
}

std::optional<ProjectileTypes> Gunguy::FiredProjectile() const {
    return Data().ProjectileType;
}

void Gunguy::SetReloadBarValue(float percentage) {
    _reloadBar->SetFill(percentage);
}

void Gunguy::Shoot() {
    DIContainer::AsSingle<IAudioManager>()->PlayRandomFromGroupInPosition(Data().Weapon->AudioName, Position());
    const Node& muzzle = FlashMuzzle();
    // The shot goes where the muzzle points, so the aim must be set before this call.
    Projectiles().Spawn(Data().ProjectileType, muzzle.Position(), muzzle.Forward(), GetDamage(),
                        {GetEnemyUniqueName(), Position(), true}, true);
    Animations().Shot();
}

void Gunguy::Kill(const CharacterDamageInfo& deathInfo, bool isAutoCollectRewards) {
    // The bar is no longer a child of the body, so it is hidden separately.
    _reloadBar->GetNode().SetActive(false);
    AbstractEnemy::Kill(deathInfo, isAutoCollectRewards);
}

} // namespace quietus
