/*
 * Plays a layer as a pile of states, the newest on top, each with its own time and weight. A
 * transition puts its target on top at weight 0. `Advance` then moves times and weights on, drops
 * the states that a full weight hides, and collects events, while `Sample` blends the pile from
 * the bottom up. A newly added state shows nothing until `Advance` has filled in its mix.
 */
#include "platform/animation/LayerPlayer.h"

namespace quietus {
namespace {

constexpr std::size_t kMostFadingStates = 4;
// Of a looping clip in one frame: beyond this it is a blur, and the events of the cycles before would only pile up.
constexpr int kMostCyclesAFrame = 8;

// Those from `from` up to but not including `to`, in normalised time.
void CollectEvents(const AnimationClip& clip, float from, float to, std::vector<AnimationEvent>& events) {
    // In doubles, which hold any cycle that a float time can reach.
    const double lastCycle = clip.loops ? std::floor(to) : 0.0;
    // Starts one cycle early, because an event at time 1 of a cycle falls on the start of the
    // next. From 1.2 to 2.3 it tries cycles 0 to 2, so an event at 0.25 fires at 1.25 and 2.25.
    const double firstCycle = clip.loops ? std::max({0.0, std::floor(from) - 1.0, lastCycle - kMostCyclesAFrame}) : 0.0;
    for (int step = 0; step <= kMostCyclesAFrame && step <= lastCycle - firstCycle; ++step) {
        for (const AnimationClip::Event& event : clip.events) {
            const auto time = static_cast<float>(firstCycle + step) + event.time;
            if (time >= from && time < to) {
                events.push_back({event.name, event.argument});
            }
        }
    }
}

ChannelValue SampleMotion(const AnimatorController::Motion* motion, float time, const Rig::Channel& channel,
                          const ChannelValue& under) {
    const AnimationTrack* track = motion ? motion->tracks[channel.target] : nullptr;
    if (!track) {
        return under;
    }
    // A looping clip wraps, so -0.25 samples at 0.75; any other holds its first or last pose.
    return ChannelValue::FromTrack(channel.kind,
                                   track->Sample(motion->clip->loops ? time - std::floor(time) : Clamp01(time)));
}

} // namespace

LayerPlayer::Mix LayerPlayer::Mix::Of(const AnimatorController::State& state, Parameters parameters) {
    Mix mix;
    float length = 1.f;
    if (!state.motions.empty()) {
        const float position = state.blendParameter ? parameters[*state.blendParameter] : 0.f;
        // With thresholds 0, 2 and 6 and position 3, `above` is the motion at 6, so the pair is 2
        // and 6 and the second weighs 0.25. Outside the thresholds both are the same end motion.
        const auto above =
            std::ranges::upper_bound(state.motions, position, {}, &AnimatorController::Motion::threshold);
        mix.first = &*(above == state.motions.begin() ? above : above - 1);
        mix.second = above == state.motions.end() ? mix.first : &*above;
        mix.secondWeight = InverseLerp(mix.first->threshold, mix.second->threshold, position);
        length = Lerp(mix.first->clip->length, mix.second->clip->length, mix.secondWeight);
    }
    mix.cyclesPerSecond = state.speed * (state.speedParameter ? parameters[*state.speedParameter] : 1.f) / length;
    return mix;
}

const AnimationClip* LayerPlayer::Mix::Heavier() const {
    return first ? (secondWeight > 0.5f ? second : first)->clip : nullptr;
}

LayerPlayer::LayerPlayer(const AnimatorController::StateLayer& layer) : _layer(&layer) {
    Play(layer.startState, 0.f);
}

void LayerPlayer::Play(std::size_t state, float normalizedTime) {
    _playing = {{&_layer->states.at(state), normalizedTime, 1.f, 0.f, {}}};
}

const AnimatorController::Transition* LayerPlayer::TakeTransition(Parameters parameters) {
    const PlayingState current = _playing.back();
    const auto passes = [&](const AnimatorController::Test& test) { return test.Passes(parameters[test.parameter]); };
    for (const AnimatorController::Transition& transition : current.state->transitions) {
        // The absolute time lets a state that plays backwards reach its exit time too.
        if (std::abs(current.time) >= transition.exitTime && std::ranges::all_of(transition.tests, passes)) {
            if (_playing.size() > kMostFadingStates) {
                // Spares the bottom state, whose full weight `Advance` relies on, and drops the
                // next oldest.
                _playing.erase(_playing.begin() + 1);
            }
            _playing.push_back({&_layer->states[transition.target], 0.f, 0.f, transition.fadeSeconds, {}});
            return &transition;
        }
    }
    return nullptr;
}

void LayerPlayer::Advance(float seconds, Parameters parameters, std::vector<AnimationEvent>& events) {
    const float timeBefore = _playing.back().time;
    for (PlayingState& playing : _playing) {
        playing.mix = Mix::Of(*playing.state, parameters);
        playing.time += playing.mix.cyclesPerSecond * seconds;
        playing.weight = playing.fadeSeconds > 0.f ? Clamp01(playing.weight + seconds / playing.fadeSeconds) : 1.f;
    }
    // Looks from the newest down for a state at full weight, under which nothing shows. One is
    // always found, as the bottom state has weight 1; otherwise `base() - 1` would point before
    // the start.
    const auto covering = std::ranges::find(_playing.rbegin(), _playing.rend(), 1.f, &PlayingState::weight);
    _playing.erase(_playing.begin(), covering.base() - 1);

    if (const AnimationClip* clip = _playing.back().mix.Heavier()) {
        CollectEvents(*clip, timeBefore, _playing.back().time, events);
    }
}

ChannelValue LayerPlayer::Sample(const Rig::Channel& channel, const ChannelValue& under) const {
    ChannelValue result = under;
    for (const PlayingState& playing : _playing) {
        const Mix& mix = playing.mix;
        // A clip without a track for the channel yields `under`, so a fade into such a state eases
        // the channel back to the layers below.
        ChannelValue value = SampleMotion(mix.first, playing.time, channel, under);
        if (mix.secondWeight > 0.f) {
            value =
                value.Toward(SampleMotion(mix.second, playing.time, channel, under), mix.secondWeight, channel.kind);
        }
        result = result.Toward(value, playing.weight, channel.kind);
    }
    return result;
}

AnimatorStateInfo LayerPlayer::CurrentState(Parameters parameters) const {
    const PlayingState& current = _playing.back();
    // Worked out afresh, as the stored mix is still empty right after `Play` or a transition.
    const Mix mix = Mix::Of(*current.state, parameters);
    const AnimationClip* clip = mix.Heavier();
    const float length =
        mix.cyclesPerSecond == 0.f ? std::numeric_limits<float>::max() : 1.f / std::abs(mix.cyclesPerSecond);
    return {current.state->name, clip ? std::string_view(clip->name) : "", current.time, length};
}

} // namespace quietus
