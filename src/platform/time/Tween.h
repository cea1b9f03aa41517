#pragma once

#include "platform/math/Ease.h"
#include "platform/object/Callback.h"

#include <functional>
#include <memory>

namespace quietus {

class Curve;
struct TweenState;

enum class LoopType { Restart, Yoyo };

// A handle to a tween, a sequence or a delayed call made by `Tweens`. Dropping it lets the tween play on; it is
// harmless when empty or once the tween has ended. The setters chain, and belong right after the tween is made.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    // `Ease::OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    // How many times it plays in all; each leg of a yoyo counts.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Ignores the time scale. The parts of a sequence follow their sequence.
    Tween InRealTime(bool realTime = true) const;
    Tween OnUpdate(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;

    // For sequences: after all that is there, beside the last thing appended, or at a given time.
    Tween Append(const Tween& part) const;
    Tween Join(const Tween& part) const;
    Tween Insert(float atSeconds, const Tween& part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> function) const;

    bool IsPlaying() const;
    // Stops where it is.
    void Kill() const;
    // Jumps to the end and runs what was still to run. One that loops for ever is killed.
    void Complete() const;

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> _state;
};

} // namespace quietus
