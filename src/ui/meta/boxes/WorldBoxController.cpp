/*
 * Plays a box's waiting and opening through its animator, with optional particles alongside.
 * Opening is driven by triggers, and the clips answer with named events: one raises the signal
 * that tells listeners the reward is out, the other fires the burst for that moment. The jitter is
 * separate, run by a timer in OnFrame and a tween that turns the node.
 */
#include "ui/meta/boxes/WorldBoxController.h"

#include "platform/animation/Animator.h"
#include "platform/content/Describe.h"
#include "platform/time/Time.h"
#include "platform/time/Tweens.h"
#include "ui/meta/boxes/WorldBoxParticle.h"

namespace quietus {
namespace {

constexpr const char* kLongOpenTrigger = "OpenTrigger";
constexpr const char* kQuickOpenTrigger = "QuickOpenTrigger";
constexpr float kScaleDownSeconds = 0.25f;

} // namespace

void WorldBoxController::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _animator, _isJitter, _isCurrentlyJitteing, _betweenJitteringTimer, _jitterDuration, _jitterPower,
             _jitterCurve, _worldBoxParticle, _rightOpenMomentParticle, _beforeOpenParticle);
    fields.MayBeEmpty(_worldBoxParticle);
    fields.MayBeEmpty(_rightOpenMomentParticle);
    fields.MayBeEmpty(_beforeOpenParticle);
}

void WorldBoxController::OnCreate() {
    // The names must match those in the clips to the letter. An event with another name is ignored
    // without a word.
    _animator->OnEvent.Connect(this, [this](const AnimationEvent& event) {
        if (event.name == "RaiseShowRewardEvent") {
            RaiseShowRewardEvent();
        } else if (event.name == "RaiseOpenParticleEffectEvent") {
            RaiseOpenParticleEffectEvent();
        }
    });
}

void WorldBoxController::PlayLongOpenAnimation() {
    _animator->SetTrigger(kLongOpenTrigger);
    if (_worldBoxParticle) {
        _worldBoxParticle->PlayMain();
        _worldBoxParticle->PlayOpen();
    }
    if (_beforeOpenParticle) {
        _beforeOpenParticle->GetNode().SetActive(false);
    }
}

void WorldBoxController::PlayQuickOpenAnimation() {
    _animator->SetTrigger(kQuickOpenTrigger);
    if (_worldBoxParticle) {
        _worldBoxParticle->PlayOpen();
    }
}

void WorldBoxController::ScaleDownAnimation() {
    // The animator goes off first, as a running one could write its own scale over the tween's.
    _animator->SetEnabled(false);
    Tweens::Scale(GetNode(), 0.f, kScaleDownSeconds).SetEase(Ease::InBack);
}

void WorldBoxController::RaiseOpenParticleEffectEvent() {
    if (_rightOpenMomentParticle) {
        _rightOpenMomentParticle->PlayMain();
    }
}

void WorldBoxController::OnFrame() {
    // The timer stands still while jitter is off and keeps its value: switched off at 2 of 3
    // seconds, the box jitters 1 second after it is switched on again.
    if (!_isJitter || !_isCurrentlyJitteing) {
        return;
    }
    _currentKitteringTimer += Time::DeltaTime();
    if (_currentKitteringTimer >= _betweenJitteringTimer) {
        _currentKitteringTimer = 0.f;
        Jitter();
    }
}

void WorldBoxController::Jitter() {
    // The yaw is added to the pose held at the start, so a jitter has to end before the next
    // begins, or a turned pose would be taken for rest.
    const Vec3 rest = GetNode().LocalEulerAngles();
    const auto turn = [this, rest](float progress) {
        GetNode().SetLocalEulerAngles(WithY(rest, rest.y + _jitterCurve.Evaluate(progress) * _jitterPower));
    };
    Tweens::Value(this, 0.f, 1.f, _jitterDuration, turn).SetEase(Ease::Linear);
}

} // namespace quietus
