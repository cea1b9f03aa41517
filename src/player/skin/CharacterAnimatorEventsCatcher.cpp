/*
 * Routes an animator's named events to signals: OnCreate hooks Dispatch to the animator that the
 * node must have, and Dispatch picks the signal by the event's name.
 */
#include "player/skin/CharacterAnimatorEventsCatcher.h"

#include "platform/animation/Animator.h"
#include "platform/content/Describe.h"

namespace quietus {

void CharacterAnimatorEventsCatcher::Describe(FieldVisitor& fields) {
    fields.Needs<Animator>();
}

void CharacterAnimatorEventsCatcher::OnCreate() {
    GetComponent<Animator>()->OnEvent.Connect(this, &CharacterAnimatorEventsCatcher::Dispatch);
}

// Names must match exactly, and others are ignored. A footstep argument of -1 raises false, 0 or 1
// raises true.
void CharacterAnimatorEventsCatcher::Dispatch(const AnimationEvent& event) const {
    if (event.name == "RaiseAttackEvent") {
        RaiseAttackEvent();
    } else if (event.name == "RaiseFootStepEvent") {
        RaiseFootStepEvent(event.argument);
    } else if (event.name == "RaiseSlashAudioEvent") {
        RaiseSlashAudioEvent();
    }
}

} // namespace quietus
