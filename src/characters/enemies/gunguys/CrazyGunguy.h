#pragma once

#include "characters/enemies/gunguys/Gunguy.h"
#include "platform/math/Color.h"

namespace quietus {

class Renderer;

// The gunguy who breaks off his work every few seconds to fire a wide burst. A hit that he survives knocks him back and
// turns him red, and he answers it with a burst toward the attacker. He goes to work only after his first burst.
class CrazyGunguy final : public Gunguy {
public:
    void Describe(FieldVisitor& fields) override;

    void StartAttackState();

private:
    void LocalInit() override;
    void Tick() override;
    void OnHitSurvived(const Vec3& attackerPosition) override;
    void EnterDeathState() override;

    void Reload();

    Ref<Renderer> _renderer; // its second material turns red
    Color _redTargetColor;
    float _timeToShoot = 2.f; // seconds that a burst lasts

    float _currentWaitingTimeBeforeShooting = 0.f;
};

} // namespace quietus
