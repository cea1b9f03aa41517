#pragma once

#include "characters/enemies/base/AbstractEnemy.h"

namespace quietus {

class ReloadBar;

// An enemy who neither looks nor listens, and sweeps the room with bullets on a timer. A bar above his head fills while
// he reloads and drains while he fires. His bullets hit other enemies too.
class Gunguy : public AbstractEnemy {
public:
    void Describe(FieldVisitor& fields) override;

    // 0..1.
    void SetReloadBarValue(float percentage);
    Node& Spine() const { return *_spineToRotate; }
    // One bullet, the way the gun points.
    void Shoot();

    void ShowMark(AttentionMarkType) final {}
    void Kill(const CharacterDamageInfo& deathInfo, bool isAutoCollectRewards) final;

protected:
    void OnCreate() override;
    void Tick() override;
    std::optional<ProjectileTypes> FiredProjectile() const override;

private:
    Ref<Node> _spineToRotate;
    Ref<ReloadBar> _reloadBar; // lives at the scene's root, like the health bar

    float _yOffsetForReloadbar = 0.f;
};

} // namespace quietus
