#pragma once

#include "platform/object/Component.h"
#include "platform/object/Signal.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quietus {

class AnimatorController;

struct AnimationEvent {
    std::string_view name;
    int argument = 0;
};

struct AnimatorStateInfo {
    std::string_view name;
    std::string_view clipName;  // the heavier of a blend; empty when the state plays nothing
    float normalizedTime = 0.f; // keeps growing past 1
    float length = 0.f;         // seconds, at the speed at which it plays
};

// Poses the nodes below it from a controller, between `OnFrame` and `OnLateFrame`; see docs/animation.md. Parameters
// and weights can be set while it is inactive. Without a controller it has no layers and ignores every parameter; with
// one, a parameter that the controller lacks logs an error.
class Animator final : public Component {
public:
    // Raised as the playing clips pass their events.
    Signal<const AnimationEvent&> OnEvent;

    Animator();
    ~Animator() override;

    void Describe(FieldVisitor& fields) override;
    int ExecutionOrder() const override { return kPlatformOrder; }

    const Ref<AnimatorController>& Controller() const { return _controller; }
    // Starts afresh from the rest pose.
    void SetController(const Ref<AnimatorController>& controller);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    bool HasParameter(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0.f; }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.f : 0.f); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    // It stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    int LayerCount() const;
    std::string_view LayerName(int layer) const;
    std::optional<int> FindLayer(std::string_view name) const;
    // Layer 0 plays in full whatever its weight. A layer that the controller lacks has weight 0 and keeps it.
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // The newest state of the layer, even while it is still fading in.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    // Jumps to a state with no fade.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.f);

    // For `Application`.
    static void AdvanceAll();

private:
    std::optional<std::string> MissingMaskedBone(const Node& own) const;
    struct Playback;

    void OnEnable() override;
    void OnDisable() override;
    Playback& Playing() const;
    void Advance();

    Ref<AnimatorController> _controller;
    float _speed = 1.f;
    bool _unscaledTime = false; // plays on while the game is paused, as interface nodes should
    mutable std::unique_ptr<Playback> _playback;
};

} // namespace quietus
