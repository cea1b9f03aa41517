/*
 * Keeps the level's start time and normal speed in shared state, and drives the platform's time
 * scale from them. Pausing changes only the running scale, so continuing can restore the stored
 * one.
 */
#include "core/scene/Timer.h"

#include "platform/device/Device.h"
#include "platform/object/Statics.h"
#include "platform/time/Time.h"

namespace quietus {
namespace {

constexpr float kNormalPhysicsStep = 0.02f; // seconds
constexpr float kSlowPauseScale = 0.0001f;

struct LevelClock {
    double startLevelTime = 0.0;
    float defaultScale = 1.f;
};

} // namespace

void Timer::Initialize() {
    SetStartLevelTime(Time::Now());
    SetDefaultScale(1.f);
    Time::SetScale(1.f);
    Device::SetKeepAwake(true);
}

float Timer::LevelTime() {
    // Subtracted as doubles and narrowed afterwards, so a long run does not cost the level time
    // its precision.
    return static_cast<float>(Time::Now() - StartLevelTime());
}

double Timer::StartLevelTime() {
    return Statics::Get<LevelClock>().startLevelTime;
}

void Timer::SetStartLevelTime(double gameTime) {
    Statics::Get<LevelClock>().startLevelTime = gameTime;
}

float Timer::DefaultScale() {
    return Statics::Get<LevelClock>().defaultScale;
}

void Timer::SetDefaultScale(float scale) {
    Statics::Get<LevelClock>().defaultScale = scale;
}

void Timer::SetTimeScale(float scale) {
    Time::SetScale(scale);
    // Scaling the step too keeps the physics rate per real second: at scale 0.5 the step is 0.01,
    // still 50 a second.
    Time::SetPhysicsStep(scale * kNormalPhysicsStep);
}

void Timer::PauseGame() {
    SetTimeScale(0.f);
}

void Timer::PauseSlow() {
    SetTimeScale(kSlowPauseScale);
}

void Timer::ContinueGame() {
    SetTimeScale(DefaultScale());
}

} // namespace quietus
