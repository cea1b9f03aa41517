#include "characters/bosses/BossRunner.h"

#include "characters/bosses/BossRunnerStateMachine.h"
#include "flow/config/EnemyData.h"
#include "platform/content/Describe.h"
#include "platform/render/Renderer.h"

namespace quietus {

void BossRunner::Describe(FieldVisitor& fields) {
    AbstractBoss::Describe(fields);
    DESCRIBE(fields, _bossType, _isCanHide, _viewMesh);
}

void BossRunner::LocalInit() {
    _stateMachine = std::make_unique<BossRunnerStateMachine>(*this);
    StartWork();
}

void BossRunner::EnterWorkState() {
    if (_bossType == BossType::Rotating) {
        _stateMachine->Enter<BossRunnerIdleRotationState>();
    } else {
        _stateMachine->Enter<BossRunnerIdleWidingViewState>();
    }
}

void BossRunner::EnterAttackState() {
    _stateMachine->Enter<BossRunnerAttackState>();
}

// One that throws lobs a bomb from his hand, and fires nothing from his gun.
std::optional<ProjectileTypes> BossRunner::FiredProjectile() const {
    if (!ShootsFromWeapon()) {
        return std::nullopt;
    }
    return Data().ProjectileType;
}

bool BossRunner::ShootsFromWeapon() const {
    return Data().ShootingType != EnemyShootingType::Throwing;
}

// A run that ends in cover switches the cone on again, unseen: the boss lies in ambush.
void BossRunner::SetEnteredToHidePlace(bool entered, HidePlaceType hidePlaceType) {
    if (!_isCanHide) {
        return;
    }
    AbstractBoss::SetEnteredToHidePlace(entered, hidePlaceType);
    if (IsKilled() || entered != IsHide()) {
        return;
    }
    for (const Ref<Node>& point : _weaponPoints) {
        point->SetActive(!entered);
    }
    Views().SetActiveViews(!entered);
    _viewMesh->SetTint(entered ? Color::Clear() : Color());
}

} // namespace quietus
