#pragma once

#include "characters/base/AbstractCharacter.h"

namespace quietus {

// The assassin whom the player steers.
class PlayerContainer final : public AbstractCharacter {
public:
    bool IsPlayer() const override { return true; }
    Ref<const EnemyData> GetEnemyData() const override { return nullptr; }

    bool TakeDamage(float damage, DamageTypes damageType, const CharacterDamageInfo& info,
                    const Vec3& attackerPosition) override;
    void Heal(float healValue) override;
    void CreateAttackedBloodParticle(const Quat& rotation) override;
    bool SetDragging(bool value) override;

    // An enemy's shove, away from that position.
    void Push(const Vec3& startPosition, const EnemyData& enemyData);
    // An explosion's knock-back, for that many seconds.
    void PushFrom(const Vec3& point, float duration);
    void PlayExplosionImpact();
    void PlayAutomaticPutBalloonsAnimation();

    // The skin's factor on the range of the player's noise.
    float GetNoiseReduction() const;
};

} // namespace quietus
