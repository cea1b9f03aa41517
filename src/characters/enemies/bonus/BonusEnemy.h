#pragma once

#include "characters/enemies/base/AbstractEnemy.h"

namespace quietus {

class Renderer;
struct Color;

// The harmless target of bonus levels, who notices nothing. He turns to gold and spills his money when he dies, and
// spills more when his body is hidden or disposed of.
class BonusEnemy final : public AbstractEnemy {
public:
    void Describe(FieldVisitor& fields) override;

    bool IsCanBeAttacked() const override { return true; }
    void SetBlind(bool) override {}
    void CreateAttackedBloodParticle(const Quat& rotation) override;

    void Kill(const CharacterDamageInfo& deathInfo, bool isAutoCollectRewards) override;
    // Always false: hiding him pays in drops, and not as a hidden body does.
    bool SetDragging(bool value) override;
    bool Liquidate(LiquidationType type, bool useEvents) override;

private:
    void LocalInit() override;
    void Tick() override;
    void CreateTutorialPath() override;
    bool LeavesBloodPool() const override { return false; }

    void SpillMore();
    void Gild(const Color& gold) const;

    Ref<Renderer> _renderer;
};

} // namespace quietus
