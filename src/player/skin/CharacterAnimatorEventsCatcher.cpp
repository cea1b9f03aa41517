#include "player/skin/CharacterAnimatorEventsCatcher.h"

#include "platform/animation/Animator.h"

namespace quietus {

void CharacterAnimatorEventsCatcher::OnCreate() {
    GetComponent<Animator>()->OnEvent.Connect(this, &CharacterAnimatorEventsCatcher::Dispatch);
}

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
