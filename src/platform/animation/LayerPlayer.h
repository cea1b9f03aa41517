#pragma once

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/Rig.h"

namespace quietus {

// Plays one layer of a controller. States that are fading out lie under the newest, so a fade can be interrupted
// without a jump.
class LayerPlayer {
public:
    using Parameters = std::span<const float>;

    explicit LayerPlayer(const AnimatorController::StateLayer& layer);

    void Play(std::size_t state, float normalizedTime);
    // Takes the first transition that is due, and answers it; null when none is.
    const AnimatorController::Transition* TakeTransition(Parameters parameters);
    // Appends the events that the newest state passes.
    void Advance(float seconds, Parameters parameters, std::vector<AnimationEvent>& events);

    // What the layer makes of a channel that the layers below left at `under`.
    ChannelValue Sample(const Rig::Channel& channel, const ChannelValue& under) const;
    AnimatorStateInfo CurrentState(Parameters parameters) const;

private:
    // The one or two clips that a state plays for the present parameters.
    struct Mix {
        static Mix Of(const AnimatorController::State& state, Parameters parameters);

        const AnimationClip* Heavier() const;

        const AnimatorController::Motion* first = nullptr;
        const AnimatorController::Motion* second = nullptr;
        float secondWeight = 0.f;
        float cyclesPerSecond = 1.f;
    };

    struct PlayingState {
        const AnimatorController::State* state = nullptr;
        float time = 0.f; // normalised
        float weight = 1.f;
        float fadeSeconds = 0.f;
        Mix mix;
    };

    const AnimatorController::StateLayer* _layer;
    std::vector<PlayingState> _playing; // the newest last; never empty
};

} // namespace quietus
