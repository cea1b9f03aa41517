/*
 * Runs layered animation for the enabled animators, one step per `AdvanceAll`. Parameters, layer
 * weights and layer players live in a `Playback` that `Playing` makes on first use, so they can be
 * set before the first frame; the rig is bound only in `Advance`. Each step takes transitions,
 * moves the clips on, writes the pose and raises the events, in that order. Changing the
 * controller throws the whole playback away.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/LayerPlayer.h"
#include "platform/content/Describe.h"
#include "platform/object/Halt.h"
#include "platform/object/Log.h"
#include "platform/render/frame/Enabled.h"
#include "platform/time/Time.h"

namespace quietus {
namespace {

std::optional<std::size_t> DeclaredParameter(const Animator& animator, std::string_view name) {
    if (!animator.Controller()) {
        return std::nullopt;
    }
    const auto index = animator.Controller()->FindParameter(name);
    if (!index) {
        Log::Error("The animator of {} has no parameter \"{}\"", animator.GetNode().Path(), name);
    }
    return index;
}

} // namespace

// Holds the controller by plain reference, so it must not outlive that controller. Parameters and
// layers have the same indexes as in the controller.
struct Animator::Playback {
    struct PlayingLayer {
        LayerPlayer player;
        float weight = 0.f;
        std::vector<bool> mask; // for each channel of the rig
    };

    explicit Playback(const AnimatorController& source) : controller(source) {
        for (const AnimatorController::Parameter& parameter : controller.Parameters()) {
            parameters.push_back(parameter.initialValue);
        }
        for (const AnimatorController::StateLayer& layer : controller.Layers()) {
            // The first layer starts at full weight whatever its content says; the rest take
            // theirs from the controller.
            layers.push_back({LayerPlayer(layer), layers.empty() ? 1.f : layer.weight, {}});
        }
    }

    void Bind(Node& root) {
        rig.emplace(root, controller.Targets());
        for (std::size_t i = 0; i < layers.size(); ++i) {
            layers[i].mask = rig->Mask(root, controller.Layers()[i].mask);
        }
    }

    // Triggers are spent only once every layer has seen them.
    void TakeTransitions() {
        std::vector<std::size_t> spent;
        for (PlayingLayer& layer : layers) {
            if (const AnimatorController::Transition* taken = layer.player.TakeTransition(parameters)) {
                // Every parameter tested by a taken transition is gathered here, and the loop
                // below clears only the triggers among them, so other parameters keep their
                // values.
                std::ranges::transform(taken->tests, std::back_inserter(spent), &AnimatorController::Test::parameter);
            }
        }
        for (const std::size_t parameter : spent) {
            if (controller.Parameters()[parameter].isTrigger) {
                parameters[parameter] = 0.f;
            }
        }
    }

    std::vector<AnimationEvent> Advance(float seconds) {
        std::vector<AnimationEvent> events;
        for (PlayingLayer& layer : layers) {
            const std::size_t before = events.size();
            layer.player.Advance(seconds, parameters, events);
            // A layer without weight still advances, so its motion is already under way if the
            // weight rises later, but its events are dropped.
            if (layer.weight <= 0.f) {
                events.resize(before);
            }
        }
        return events;
    }

    void Pose() const {
        for (std::size_t i = 0; i < rig->Channels().size(); ++i) {
            const Rig::Channel& channel = rig->Channels()[i];
            // Each frame starts from rest and blends the layers upwards, so a channel that no
            // layer drives goes back to rest. A later layer blends over the result of those before
            // it, which makes their order matter.
            ChannelValue value = ChannelValue::Rest(channel.kind);
            for (const PlayingLayer& layer : layers) {
                if (layer.weight > 0.f && layer.mask[i]) {
                    value = value.Toward(layer.player.Sample(channel, value), layer.weight, channel.kind);
                }
            }
            Rig::Write(channel, value);
        }
    }

    const AnimatorController& controller;
    std::vector<float> parameters;
    std::vector<PlayingLayer> layers;
    std::optional<Rig> rig; // bound at the first frame, when the model is complete
};

Animator::Animator() = default;

Animator::~Animator() = default;

void Animator::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _controller, _speed, _unscaledTime);
    fields.MayBeEmpty(_controller); // an animator without one holds its pose
    fields.NeedsThat([this](const Node& own) { return MissingMaskedBone(own); });
}

// A layer that is masked to a bone that is not there would move nothing.
std::optional<std::string> Animator::MissingMaskedBone(const Node& own) const {
    if (!_controller) {
        return std::nullopt;
    }
    for (const AnimatorController::StateLayer& layer : _controller->Layers()) {
        for (const std::string& bone : layer.mask) {
            if (!own.FindDescendant(bone)) {
                return fmt::format("a node named \"{}\" below it, to which the layer \"{}\" of \"{}\" is masked", bone,
                                   layer.name, _controller->AssetName());
            }
        }
    }
    return std::nullopt;
}

void Animator::SetController(const Ref<AnimatorController>& controller) {
    if (_playback && _playback->rig) {
        _playback->rig->ReturnToRest();
    }
    // The playback refers to the old controller, so it goes before the `Ref` is replaced.
    // Parameters and weights set so far are lost with it.
    _playback.reset();
    _controller = controller;
}

bool Animator::HasParameter(std::string_view name) const {
    return _controller && _controller->FindParameter(name);
}

float Animator::GetFloat(std::string_view name) const {
    const auto index = DeclaredParameter(*this, name);
    return index ? Playing().parameters[*index] : 0.f;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto index = DeclaredParameter(*this, name)) {
        Playing().parameters[*index] = value;
    }
}

int Animator::LayerCount() const {
    return _controller ? static_cast<int>(_controller->Layers().size()) : 0;
}

std::string_view Animator::LayerName(int layer) const {
    return _controller->Layers().at(layer).name;
}

std::optional<int> Animator::FindLayer(std::string_view name) const {
    return _controller ? _controller->FindLayer(name) : std::nullopt;
}

float Animator::LayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? Playing().layers[layer].weight : 0.f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer > 0 && layer < LayerCount()) {
        Playing().layers[layer].weight = Clamp01(weight);
    }
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    if (!_controller) {
        return {};
    }
    AnimatorStateInfo info = Playing().layers.at(layer).player.CurrentState(Playing().parameters);
    // Speed changes the time a state takes: 2 seconds at speed -0.5 are reported as 4. At speed 0
    // the length stays unscaled, which avoids a division by zero.
    info.length /= _speed == 0.f ? 1.f : std::abs(_speed);
    return info;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    // Needs a controller. `at` checks the layer here, so the unchecked index below is in range.
    if (const auto index = _controller->Layers().at(layer).FindState(state)) {
        Playing().layers[layer].player.Play(*index, normalizedTime);
    } else {
        Log::Error("The animator of {} has no state \"{}\"", GetNode().Path(), state);
    }
}

void Animator::AdvanceAll() {
    // A copy, since a clip's event may enable or disable any animator. Destroyed ones stay in memory for the frame.
    for (Animator* animator : std::vector(Enabled<Animator>::All())) {
        // The copy may still hold animators that an earlier one's event has disabled.
        if (animator->IsActiveAndEnabled() && animator->_controller) {
            animator->Advance();
        }
    }
}

void Animator::OnEnable() {
    Enabled<Animator>::Add(*this);
}

void Animator::OnDisable() {
    Enabled<Animator>::Remove(*this);
}

// Callers must have a controller. This is `const` so that getters can use it, though the first
// call builds the playback.
Animator::Playback& Animator::Playing() const {
    if (!_playback) {
        _playback = std::make_unique<Playback>(*_controller);
    }
    return *_playback;
}

void Animator::Advance() {
    Playback& playback = Playing();
    if (!playback.rig) {
        playback.Bind(GetNode());
    }
    // Transitions come first, so that parameters set earlier in the frame act on this frame's
    // pose.
    playback.TakeTransitions();
    const std::vector<AnimationEvent> events =
        playback.Advance(_speed * (_unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()));
    playback.Pose();
    // Events go out last, so handlers find the new pose already written. `playback` must not be
    // used after this, since a handler may call `SetController`, which destroys it.
    for (const AnimationEvent& event : events) {
        GuardedHalting(event.name, [&] { OnEvent.Raise(event); });
    }
}

} // namespace quietus
