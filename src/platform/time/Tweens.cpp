/*
 * Builds tweens out of closures and steps the playing ones in `Advance`. The shorthands end up in
 * `Custom`, which lists a new state: its outer closure runs when play begins and captures the
 * starting value, and the step it returns writes each frame's value. The list holds a state until
 * it ends or joins a sequence, which then keeps it alive. `Advance` reads the frame clock, so
 * `Time::BeginFrame` has to come first in a frame.
 */
#include "platform/time/Tweens.h"

#include "platform/object/Halt.h"
#include "platform/object/Statics.h"
#include "platform/time/Time.h"
#include "platform/time/TweenState.h"

namespace quietus {
namespace {

constexpr float kPunchSwings = 3.f;

struct PlayingTweens {
    std::vector<std::shared_ptr<TweenState>> states;
};

// Handles are copied out because completing a tween may run callbacks that add to the list. Parts
// are left out, since they play and end through their sequence.
std::vector<Tween> TweensOf(const Owner& owner) {
    std::vector<Tween> owned;
    for (const auto& state : Statics::Get<PlayingTweens>().states) {
        if (state->owner == owner && !state->inSequence && !state->IsOver()) {
            owned.emplace_back(state);
        }
    }
    return owned;
}

} // namespace

Tween Tweens::Move(Node& node, const Vec3& to, float seconds) {
    return To(
        node, [&node] { return node.Position(); }, [&node](const Vec3& at) { node.SetPosition(at); }, to, seconds);
}

Tween Tweens::LocalMove(Node& node, const Vec3& to, float seconds) {
    return To(
        node, [&node] { return node.LocalPosition(); }, [&node](const Vec3& at) { node.SetLocalPosition(at); }, to,
        seconds);
}

// The other two coordinates are read afresh at each step, so another tween can move them
// meanwhile.
Tween Tweens::LocalMoveY(Node& node, float to, float seconds) {
    return To(
        node, [&node] { return node.LocalPosition().y; },
        [&node](float y) { node.SetLocalPosition(WithY(node.LocalPosition(), y)); }, to, seconds);
}

Tween Tweens::Jump(Node& node, const Vec3& to, float height, int jumps, float seconds) {
    const auto begin = [&node, to, height, jumps]() -> Step {
        return [&node, from = node.Position(), to, height, jumps](float t) {
            // `arc` runs from 0 to 1 within a hop, and 4 * arc * (1 - arc) is 0 at both ends and 1
            // in the middle. With two jumps, t = 0.25 is the top of the first.
            const float arc = Repeat(t * static_cast<float>(jumps), 1.f);
            node.SetPosition(LerpUnclamped(from, to, t) + kUp * (4.f * height * arc * (1.f - arc)));
        };
    };
    return Custom(node, seconds, begin).SetEase(Ease::Linear);
}

Tween Tweens::Scale(Node& node, const Vec3& to, float seconds) {
    return To(
        node, [&node] { return node.LocalScale(); }, [&node](const Vec3& scale) { node.SetLocalScale(scale); }, to,
        seconds);
}

Tween Tweens::PunchScale(Node& node, const Vec3& amount, float seconds) {
    const auto begin = [&node, amount]() -> Step {
        return [&node, rest = node.LocalScale(), amount](float t) {
            // Three half waves that die away: about +0.83 of the amount at t = 1/6, -0.5 at 1/2,
            // +0.17 at 5/6, and 0 at the end, which restores the resting scale.
            node.SetLocalScale(rest + amount * (std::sin(t * kPunchSwings * kPi) * (1.f - t)));
        };
    };
    return Custom(node, seconds, begin).SetEase(Ease::Linear);
}

Tween Tweens::Rotate(Node& node, const Quat& to, float seconds) {
    return Custom(node, seconds, [&node, to]() -> Step {
        return [&node, from = node.Rotation(), to](float t) { node.SetRotation(SlerpUnclamped(from, to, t)); };
    });
}

Tween Tweens::LocalRotate(Node& node, const Quat& to, float seconds) {
    return Custom(node, seconds, [&node, to]() -> Step {
        return
            [&node, from = node.LocalRotation(), to](float t) { node.SetLocalRotation(SlerpUnclamped(from, to, t)); };
    });
}

Tween Tweens::RotateBy(Node& node, const Vec3& degrees, float seconds) {
    return Custom(node, seconds, [&node, degrees]() -> Step {
        return [&node, from = node.LocalRotation(), degrees](float t) {
            // Scales the angles instead of blending two rotations, so 720 degrees makes two full
            // turns. Starting from `from` at each step keeps rounding errors from adding up.
            node.SetLocalRotation(from * Euler(degrees * t));
        };
    });
}

Tween Tweens::Custom(const Owner& owner, float seconds, std::function<Step()> begin) {
    const auto state = std::make_shared<TweenState>();
    state->owner = owner;
    state->seconds = std::max(seconds, 0.f);
    state->begin = std::move(begin);
    state->createdOnFrame = Time::FrameCount();
    Statics::Get<PlayingTweens>().states.push_back(state);
    return Tween(state);
}

// Has no length until something is added, so one left empty completes the first time it is played.
Tween Tweens::Sequence(const Owner& owner) {
    return Custom(owner, 0.f, nullptr);
}

Tween Tweens::Delay(const Owner& owner, float seconds, std::function<void()> function) {
    // Calling `OnComplete` on the returned handle replaces the function.
    return Custom(owner, seconds, nullptr).OnComplete({owner, std::move(function)});
}

void Tweens::KillAll(const Owner& owner) {
    std::ranges::for_each(TweensOf(owner), &Tween::Kill);
}

void Tweens::CompleteAll(const Owner& owner) {
    std::ranges::for_each(TweensOf(owner), &Tween::Complete);
}

bool Tweens::IsTweening(const Owner& owner) {
    return !TweensOf(owner).empty();
}

void Tweens::Advance() {
    auto& states = Statics::Get<PlayingTweens>().states;
    // By index: callbacks make more tweens.
    for (std::size_t i = 0, count = states.size(); i < count; ++i) {
        TweenState& state = *states[i];
        if (state.inSequence || state.createdOnFrame == Time::FrameCount()) {
            continue;
        }
        state.elapsed += state.realTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        if (!GuardedHalting("a tween or delayed call", [&] { state.PlayTo(state.elapsed); })) {
            // A tween whose guarded call returns false is not tried again next frame.
            state.killed = true;
        }
    }
    // Erased after the loop, since erasing within it would shift the indexes.
    std::erase_if(states, [](const auto& state) { return state->inSequence || state->IsOver(); });
}

} // namespace quietus
