#pragma once

#include "characters/enemies/base/HostileCharacter.h"

namespace quietus {

// The base of the bosses. A boss keeps watch on a point of its path and attacks the player on sight, disguised or not.
// Each hit that it survives sends it running to the next point, and its death opens the exit.
//
// A kind supplies a `BossWatchState` and a `BossFightState`. Its machine is a `BossStateMachine`.
class AbstractBoss : public HostileCharacter {
public:
    void Describe(FieldVisitor& fields) override;
    bool IsBoss() const final { return true; }
    // Only while it keeps watch or fights.
    bool IsCanBeAttacked() const final;
    // Whether it may start a fight now.
    bool IsCanAttack() const;

    // Does nothing once killed.
    void ReturnToWork() final;
    // Either value stops the boss, until it is hit or sent back to work.
    void SetActionsBlock(bool value) final;
    bool SetDragging(bool) final { return false; }

    // Lobs a bomb that spares the boss itself.
    void ThrowBomb(const Vec3& target, Callback<> onLanding);

protected:
    // Puts the boss on the first point of its path, and on watch.
    void StartWork();
    virtual void EnterWorkState() = 0;
    virtual void EnterAttackState() = 0;

private:
    void CheckTargetInView(AbstractCharacter& character) final;
    void OnHitSurvived(const Vec3& attackerPosition) final;
    void EnterDeathState() final;

    void StartRun();
    Node& GetWeaponPoint() const { return *_weaponPoints.at(0); }
};

} // namespace quietus
