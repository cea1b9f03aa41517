/*
 * Plays a tween's state forward to a given time, and gives the `Tween` handle its setters, its
 * sequence building and its ways to end. `PlayTo` finds the loop that the time falls in, finishes
 * the loops before it, and hands the time on to the parts, which play through the same method.
 * Backward legs and rewinds go through `ShowSilently` instead. Handles hold the state weakly and
 * reach it through `With`, which does nothing once the state is gone.
 */
#include "platform/time/Tween.h"

#include "platform/time/TweenState.h"

#include <limits>

namespace quietus {
namespace {

// Sums of frame times fall a hair short of the round numbers that durations are given in.
constexpr double kTweenTolerance = 1e-6;

} // namespace

double TweenState::TotalSeconds() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + static_cast<double>(seconds) * loops;
}

void TweenState::PlayTo(double time) {
    if (IsOver() || time + kTweenTolerance < delay) {
        return;
    }
    // Held back until the delay has passed, so that the starting value is the one found then.
    // `Rearm` keeps the step, so later loops start from that same value.
    if (begin && !_step) {
        _step = begin();
    }
    const bool finished = time + kTweenTolerance >= TotalSeconds();
    const double played = std::max(time - delay, 0.0);
    const auto loop = finished ? loops - 1 : static_cast<std::int64_t>(seconds > 0.f ? played / seconds : 0.0);

    // A long frame may pass whole loops. With four loops of 1 s, a jump from 0 to 2.5 s shows
    // loops 0 and 1 at their end, so that callbacks of parts in forward loops still run, then loop
    // 2 at 0.5 s.
    for (; _loop < loop && !IsOver(); ++_loop) {
        ShowLoop(seconds);
        if (!RunsBackward(_loop + 1)) {
            ShowSilently(0.0);
            for (const Part& part : parts) {
                part.state->Rearm();
            }
        }
    }
    ShowLoop(finished ? seconds : played - static_cast<double>(loop) * seconds);
    if (!IsOver()) {
        onUpdate();
    }
    if (finished && !IsOver()) {
        // Set before the callback, which thus finds the tween over and cannot complete it a second
        // time.
        completed = true;
        onComplete();
    }
}

void TweenState::ShowLoop(double time) {
    if (RunsBackward(_loop)) {
        ShowSilently(seconds - time);
        return;
    }
    ShowOwnValue(time);
    for (std::size_t i = 0; i < parts.size() && !IsOver(); ++i) {
        parts[i].state->PlayTo(time - parts[i].startsAt);
    }
}

void TweenState::ShowOwnValue(double time) const {
    // `completed` is not tested here, because a rewind has to move parts that have already
    // finished.
    if (_step && !killed && owner.IsAlive()) {
        const float progress = seconds > 0.f ? Clamp01(static_cast<float>(time / seconds)) : 1.f;
        _step(curve ? curve->Evaluate(progress) : Eased(ease, progress));
    }
}

// Going back raises no callbacks. Later parts are undone first, and those that lie wholly before the time stay put.
void TweenState::ShowSilently(double time) const {
    ShowOwnValue(time);
    // If one part moves from 0 to 5 and the next from 5 to 10, a rewind to 0 writes 5 and then 0;
    // the other order would leave 5.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (time < part->startsAt + part->state->TotalSeconds()) {
            part->state->ShowSilently(time - part->startsAt - part->state->delay);
        }
    }
}

void TweenState::Rearm() {
    completed = false;
    _loop = 0;
    for (const Part& part : parts) {
        part.state->Rearm();
    }
}

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto state = _state.lock()) {
        change(*state);
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetEase(const Curve& curve) const {
    return With([&](TweenState& state) { state.curve = curve; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = std::max(seconds, 0.f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& state) {
        state.loops = count == 0 ? 1 : count;
        state.loopType = type;
    });
}

Tween Tween::InRealTime(bool realTime) const {
    return With([&](TweenState& state) { state.realTime = realTime; });
}

Tween Tween::OnUpdate(Callback<> callback) const {
    return With([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback<> callback) const {
    return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& part) const {
    return With([&](TweenState& state) {
        // With parts of 1 s and 2 s appended to an empty sequence, this ends at 1 and `seconds` at
        // 3, so a `Join` starts beside the second part.
        state.lastAppendAt = state.seconds;
        Join(part);
    });
}

Tween Tween::Join(const Tween& part) const {
    return With([&](const TweenState& state) { Insert(state.lastAppendAt, part); });
}

// The part's length is read here, once, so its delay, loops and own parts have to be set before it
// is added.
Tween Tween::Insert(float atSeconds, const Tween& part) const {
    return With([&](TweenState& state) {
        const auto added = part._state.lock();
        if (!added) {
            return;
        }
        if (added->loops < 0) {
            throw std::logic_error("A tween that loops for ever cannot be part of a sequence");
        }
        added->inSequence = true;
        state.parts.push_back({atSeconds, added});
        // Rounded up, so that the sequence never ends a hair before its last part.
        const auto end = static_cast<float>(atSeconds + added->TotalSeconds());
        state.seconds = std::max(state.seconds, end + kTweenTolerance < atSeconds + added->TotalSeconds()
                                                    ? std::nextafter(end, std::numeric_limits<float>::max())
                                                    : end);
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenState& state) {
        state.lastAppendAt = state.seconds;
        state.seconds += std::max(seconds, 0.f);
    });
}

Tween Tween::AppendCallback(std::function<void()> function) const {
    // The callback is a part of no length that completes when the sequence reaches it, and again
    // after a rewind has rearmed it.
    return With([&](const TweenState& state) { Append(Tweens::Delay(state.owner, 0.f, std::move(function))); });
}

bool Tween::IsPlaying() const {
    const auto state = _state.lock();
    return state && !state->IsOver();
}

void Tween::Kill() const {
    With([](TweenState& state) { state.killed = true; });
}

void Tween::Complete() const {
    With([](TweenState& state) {
        if (state.loops >= 0) {
            state.PlayTo(state.TotalSeconds());
        }
        state.killed = true;
    });
}

} // namespace quietus
