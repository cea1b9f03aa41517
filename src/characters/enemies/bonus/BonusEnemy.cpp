/*
 * Turns the death of a bonus target, and what is done with his body, into drops and gold tints.
 * The first Kill runs the ordinary death and tints him; dragging or liquidating him then goes
 * through SpillMore.
 */
#include "characters/enemies/bonus/BonusEnemy.h"

#include "characters/enemies/states/EnemyStateMachine.h"
#include "flow/config/Configs.h"
#include "flow/config/EnemyData.h"
#include "flow/config/PrefabsContainer.h"
#include "platform/content/Describe.h"
#include "platform/render/Renderer.h"

namespace quietus {

namespace {

using BonusEnemyStateMachine = EnemyStateMachine;

} // namespace

void BonusEnemy::Describe(FieldVisitor& fields) {
    AbstractEnemy::Describe(fields);
    DESCRIBE(fields, _renderer);
}

void BonusEnemy::LocalInit() {
    _stateMachine = std::make_unique<BonusEnemyStateMachine>(*this);
    StartWork();
}

void BonusEnemy::Tick() {
    AbstractEnemy::Tick();
    Animations().SetIsHiding(IsHide());
}

void BonusEnemy::CreateAttackedBloodParticle(const Quat& rotation) {
    Prefabs().BonusBloodExplosionFX.Instantiate(Position() + kUp, rotation);
}

void BonusEnemy::Kill(const CharacterDamageInfo& deathInfo, bool isAutoCollectRewards) {
    // A second kill must neither reach the base nor paint him again.
    if (IsKilled()) {
        return;
    }
    AbstractEnemy::Kill(deathInfo, isAutoCollectRewards);
    const BonusLevelSettings& settings = GetConfigs().BonusLevelSettings;
    // Killed in hiding, he gets the second gold at once. Otherwise he keeps the first until
    // SpillMore replaces it.
    Gild(IsHide() ? settings.DefaultGoldColor_2 : settings.DefaultGoldColor_1);
}

void BonusEnemy::CreateTutorialPath() {
    if (!IsHide()) {
        AbstractEnemy::CreateTutorialPath();
    }
}

bool BonusEnemy::SetDragging(bool value) {
    // The base's answer decides whether drops are thrown, but it is not passed on.
    if (AbstractEnemy::SetDragging(value)) {
        SpillMore();
    }
    return false;
}

bool BonusEnemy::Liquidate(LiquidationType type, bool useEvents) {
    if (Data().IsLiquidatable) {
        // The extra drops are thrown before the base disposes of the body.
        SpillMore();
    }
    return AbstractEnemy::Liquidate(type, useEvents);
}

void BonusEnemy::SpillMore() {
    _drops.RollAndThrowMore();
    Gild(GetConfigs().BonusLevelSettings.DefaultGoldColor_2);
}

void BonusEnemy::Gild(const Color& gold) const {
    _renderer->OwnMaterial().SetTint(gold);
}

} // namespace quietus
