#pragma once

#include "platform/math/Curve.h"
#include "platform/object/Component.h"
#include "platform/object/Signal.h"

// A box in 3D, on the opening screen or standing in a level. It jitters now and then while it waits, and opens with a
// long animation for its first reward and a quick one for each after that.
namespace quietus {

class Animator;
class WorldBoxParticle;

class WorldBoxController final : public Component {
public:
    // Once for each opening, as the reward leaves the box.
    Signal<> OnBoxShowedReward;

    void Describe(FieldVisitor& fields) override;

    void PlayLongOpenAnimation();
    void PlayQuickOpenAnimation();
    // Shrinks the box to nothing.
    void ScaleDownAnimation();
    void SetActiveBoxJitter(bool isActive) { _isCurrentlyJitteing = isActive; }

    // The clips raise these two, by name.
    void RaiseShowRewardEvent() { OnBoxShowedReward.Raise(); }
    void RaiseOpenParticleEffectEvent();

private:
    void OnCreate() override;
    void OnFrame() override;
    void Jitter();

    Ref<Animator> _animator;

    bool _isJitter = true; // whether this box jitters at all
    bool _isCurrentlyJitteing = true;
    float _betweenJitteringTimer = 3.f; // seconds
    float _jitterDuration = 0.3f;       // seconds
    float _jitterPower = 10.f;          // degrees of yaw
    Curve _jitterCurve;                 // ends at 0, or the box drifts round
    float _currentKitteringTimer = 0.f;

    // Each is optional.
    Ref<WorldBoxParticle> _worldBoxParticle;
    Ref<WorldBoxParticle> _rightOpenMomentParticle;
    Ref<WorldBoxParticle> _beforeOpenParticle;
};

} // namespace quietus
