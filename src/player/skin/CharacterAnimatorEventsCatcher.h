#pragma once

#include "platform/object/Component.h"
#include "platform/object/Signal.h"

namespace quietus {

struct AnimationEvent;

// Sits beside a skin's animator, and turns the events of its clips into signals.
class CharacterAnimatorEventsCatcher final : public Component {
public:
    Signal<> OnAttacked;
    Signal<> OnAttackSound;
    // True for the right leg.
    Signal<bool> OnFootstep;

    // Clips call these by name.
    void RaiseAttackEvent() const { OnAttacked.Raise(); }
    void RaiseFootStepEvent(int leg) const { OnFootstep.Raise(leg != -1); }
    void RaiseSlashAudioEvent() const { OnAttackSound.Raise(); }

    void Describe(FieldVisitor& fields) override;

private:
    void OnCreate() override;
    void Dispatch(const AnimationEvent& event) const;
};

} // namespace quietus
