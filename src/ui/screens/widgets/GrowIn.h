#pragma once

#include "platform/time/Tweens.h"
#include "ui/screens/widgets/ButtonWrapper.h"

// How things arrive on the reward screens: out of nothing, with a slight overshoot.
namespace quietus {

constexpr float kGrowInSeconds = 0.3f;

inline void GrowIn(ButtonWrapper& button, float delay = 0.f) {
    button.PlayOpenAnimation(delay, kGrowInSeconds, Ease::OutBack);
}

inline void GrowIn(Node& node, float delay = 0.f) {
    Tweens::KillAll(node);
    node.SetLocalScale(0.f);
    Tweens::Scale(node, 1.f, kGrowInSeconds).SetEase(Ease::OutBack).SetDelay(delay);
}

} // namespace quietus
