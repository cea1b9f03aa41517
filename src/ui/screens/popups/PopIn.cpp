/*
 * Pops a node from 0.7 to full scale on activation, slightly overshooting, in real time so that a
 * pause cannot stall it.
 */
#include "ui/screens/popups/PopIn.h"

#include "platform/time/Tweens.h"

namespace quietus {
namespace {

constexpr float kPopInStartScale = 0.7f;
constexpr float kPopInSeconds = 0.25f;

} // namespace

void PopIn::OnEnable() {
    Tweens::KillAll(GetNode());
    GetNode().SetLocalScale(kPopInStartScale);
    Tweens::Scale(GetNode(), 1.f, kPopInSeconds).SetEase(Ease::OutBack).InRealTime();
}

} // namespace quietus
