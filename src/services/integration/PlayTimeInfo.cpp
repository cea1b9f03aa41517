/*
 * Adds up unscaled frame time on top of the saved total, stores it at intervals and sends an event
 * when the whole minute changes. Initialize must come before the first frame is counted, or the
 * count would start from zero and be saved over the old total.
 */
#include "services/integration/PlayTimeInfo.h"

#include "core/data/FieldKey.h"
#include "platform/object/Statics.h"
#include "services/analytics/EventsLogger.h"
#include "services/integration/DataSaveInfo.h"

#include <cmath>
#include <fmt/core.h>

namespace quietus::apps {
namespace {

constexpr double kPlayTimeSaveInterval = 10.; // seconds
constexpr double kPlayTimeRange = 60.;        // seconds from one event to the next

struct PlayTimeState {
    FieldKey<float> saved{"Playtime", DataSaveInfo::FileName, 0.f, true};
    double playTime = 0.; // a float would stop growing after a few days
    double lastRefreshingTime = 0.;
    double lastMinuteSent = 0.;

    double Minute() const { return std::floor(playTime / kPlayTimeRange); }
};

} // namespace

void PlayTimeInfo::Initialize() {
    auto& state = Statics::Get<PlayTimeState>();
    state.playTime = state.saved.Value();
}

void PlayTimeInfo::FramePassed(float deltaTime) {
    auto& state = Statics::Get<PlayTimeState>();
    state.playTime += deltaTime;
    // Writes about once in ten seconds of play, not each frame, so a sudden exit loses roughly
    // that much at most.
    if (state.playTime >= state.lastRefreshingTime + kPlayTimeSaveInterval) {
        state.lastRefreshingTime = state.playTime;
        state.saved.SetValue(static_cast<float>(state.playTime));
    }
}

void PlayTimeInfo::SendNewAchievementEvent() {
    auto& state = Statics::Get<PlayTimeState>();
    // Going from 59.9 to 60.1 seconds moves the minute from 0 to 1 and sends "KPI:PlayTime1min";
    // later frames of that minute send nothing.
    if (state.Minute() != state.lastMinuteSent) {
        state.lastMinuteSent = state.Minute();
        EventsLogger::CustomEvent("KPI:PlayTime" + TimeRange());
    }
}

double PlayTimeInfo::PlayTime() {
    return Statics::Get<PlayTimeState>().playTime;
}

std::string PlayTimeInfo::TimeRange() {
    return fmt::format("{:.0f}min", Statics::Get<PlayTimeState>().Minute());
}

} // namespace quietus::apps
