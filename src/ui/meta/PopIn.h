#pragma once

#include "platform/time/Tweens.h"
#include "ui/screens/widgets/ButtonWrapper.h"

// How things arrive on the reward screens: out of nothing, with a slight overshoot.
namespace quietus {

constexpr float kPopInSeconds = 0.3f;

inline void PopIn(ButtonWrapper& button, float delay = 0.f) {
    button.PlayOpenAnimation(delay, kPopInSeconds, Ease::OutBack);
}

inline void PopIn(Node& node, float delay = 0.f) {
    Tweens::KillAll(node);
    node.SetLocalScale(0.f);
    Tweens::Scale(node, 1.f, kPopInSeconds).SetEase(Ease::OutBack).SetDelay(delay);
}

} // namespace quietus
