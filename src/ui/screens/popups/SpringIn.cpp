/*
 * Restarts the growth from 0.7 on each activation, first killing the node's running tweens, which
 * would otherwise fight over its scale.
 */
#include "ui/screens/popups/SpringIn.h"

#include "platform/time/Tweens.h"

namespace quietus {
namespace {

constexpr float kSpringInStartScale = 0.7f;
constexpr float kSpringInSeconds = 0.25f;

} // namespace

void SpringIn::OnEnable() {
    Tweens::KillAll(GetNode());
    GetNode().SetLocalScale(kSpringInStartScale);
    Tweens::Scale(GetNode(), 1.f, kSpringInSeconds).SetEase(Ease::OutBack).InRealTime();
}

} // namespace quietus
