#pragma once

#include "characters/enemies/gunguys/Gunguy.h"

namespace quietus {

// The gunguy who holds one spot, and takes a long drink between narrow, dense bursts. A hit that he survives sends him
// running to the first point of his path. He works only if his action type is `Idle`.
class MachineGunguy final : public Gunguy {
public:
    void Describe(FieldVisitor& fields) override;

    // Not while he changes his spot.
    bool IsCanBeAttacked() const override;

private:
    void LocalInit() override;
    void EnterWorkState() override;
    void OnHitSurvived(const Vec3& attackerPosition) override;

    Ref<Node> _bottle;
};

} // namespace quietus
