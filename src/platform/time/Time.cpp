/*
 * Keeps one frame clock in `Statics` and answers time queries from it. `BeginFrame` moves both
 * clocks on by a frame and adds the scaled time to a physics debt. `NextPhysicsStep` then pays
 * that debt off a step at a time, and has to be called until it returns false, or `DeltaTime` goes
 * on reporting the step's length.
 */
#include "platform/time/Time.h"

#include "platform/object/Statics.h"

#include <algorithm>
#include <cmath>

namespace quietus {
namespace {

constexpr float kLongestFrame = 0.1f;          // seconds; anything longer is a stall
constexpr float kShortestPhysicsStep = 0.001f; // seconds
constexpr int kMostPhysicsStepsPerFrame = 25;

struct FrameClock {
    double now = 0.0;
    double unscaledNow = 0.0;
    std::int64_t frameCount = 0;
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    float scale = 1.f;
    float physicsStep = 0.02f;
    float physicsDebt = 0.f;
    bool inPhysicsStep = false;
};

FrameClock& TheFrameClock() {
    return Statics::Get<FrameClock>();
}

} // namespace

float Time::DeltaTime() {
    const FrameClock& clock = TheFrameClock();
    return clock.inPhysicsStep ? clock.physicsStep : clock.deltaTime;
}

float Time::UnscaledDeltaTime() {
    return TheFrameClock().unscaledDeltaTime;
}

double Time::Now() {
    return TheFrameClock().now;
}

double Time::UnscaledNow() {
    return TheFrameClock().unscaledNow;
}

std::int64_t Time::FrameCount() {
    return TheFrameClock().frameCount;
}

float Time::Scale() {
    return TheFrameClock().scale;
}

void Time::SetScale(float scale) {
    if (std::isfinite(scale) && scale >= 0.f) {
        TheFrameClock().scale = scale;
    }
}

float Time::PhysicsStep() {
    return TheFrameClock().physicsStep;
}

void Time::SetPhysicsStep(float seconds) {
    if (std::isfinite(seconds)) {
        TheFrameClock().physicsStep = std::max(seconds, kShortestPhysicsStep);
    }
}

void Time::BeginFrame(float realSeconds) {
    FrameClock& clock = TheFrameClock();
    ++clock.frameCount;
    // A frame of 0.5 s counts as 0.1 s, and a negative one as 0.
    clock.unscaledDeltaTime = std::clamp(realSeconds, 0.f, kLongestFrame);
    clock.deltaTime = clock.unscaledDeltaTime * clock.scale;
    clock.unscaledNow += clock.unscaledDeltaTime;
    clock.now += clock.deltaTime;
    // What is owed beyond 25 steps is dropped: at the default step of 0.02 s the debt stops at 0.5
    // s.
    clock.physicsDebt = std::min(clock.physicsDebt + clock.deltaTime, clock.physicsStep * kMostPhysicsStepsPerFrame);
}

bool Time::NextPhysicsStep() {
    FrameClock& clock = TheFrameClock();
    // The test on `deltaTime` holds back leftover debt while the scale is 0. A debt of 0.05 s
    // gives two steps of 0.02 s and carries about 0.01 s over.
    clock.inPhysicsStep = clock.deltaTime > 0.f && clock.physicsDebt >= clock.physicsStep;
    if (clock.inPhysicsStep) {
        clock.physicsDebt -= clock.physicsStep;
    }
    return clock.inPhysicsStep;
}

} // namespace quietus
