#pragma once

#include "platform/math/Curve.h"
#include "platform/time/Tweens.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quietus {

// What a `Tween` handle points at: a stretch of time with a step function, with parts, or with neither.
struct TweenState {
    struct Part {
        float startsAt = 0.f;
        std::shared_ptr<TweenState> state;
    };

    // Delay included; infinite when it loops for ever.
    double TotalSeconds() const;
    bool IsOver() const { return killed || completed || !owner.IsAlive(); }

    // Moves forward to a time counted from the tween's creation.
    void PlayTo(double time);

    Owner owner;
    std::function<Tweens::Step()> begin;
    std::vector<Part> parts;
    Callback<> onUpdate;
    Callback<> onComplete;
    std::optional<Curve> curve;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    float seconds = 0.f;
    float delay = 0.f;
    float lastAppendAt = 0.f;
    double elapsed = 0.0;
    std::int64_t createdOnFrame = 0;
    bool realTime = false;
    bool inSequence = false;
    bool killed = false;
    bool completed = false;

private:
    bool RunsBackward(std::int64_t loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    void ShowLoop(double time);
    void ShowOwnValue(double time) const;
    void ShowSilently(double time) const;
    void Rearm();

    Tweens::Step _step;
    std::int64_t _loop = 0;
};

} // namespace quietus
