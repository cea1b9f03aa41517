/*
 * Keeps the library's counters and records in preferences and reports milestones. An increment
 * saves the new count first and then hands it to CheckMmpEvent, which tells attribution and cloud
 * analytics.
 */
#include "services/pubcore/VTDataManager.h"

#include "platform/time/Calendar.h"
#include "services/outside/OutsideServices.h"
#include "services/pubcore/VTManager.h"
#include "services/pubcore/attribution/MmpManager.h"

#include <algorithm>
#include <array>
#include <limits>

namespace quietus::pubcore {
namespace {

constexpr std::array kInterstitialMilestones{10, 15, 20};
constexpr std::array kRewardedMilestones{2, 5, 7};
constexpr std::array kLevelMilestones{3, 5, 7, 10, 15, 20, 25, 30, 40, 50, 100, 150, 200, 250, 300, 400, 500};

// Capping before adding keeps the count from overflowing: at the largest int it takes one off,
// adds it back and stays there.
int IncrementCounter(std::string_view key) {
    const int count = std::min(ADataManager::GetInt(key), std::numeric_limits<int>::max() - 1) + 1;
    ADataManager::SetInt(key, count);
    return count;
}

} // namespace

void VTDataManager::OnCreate() {
    VtManager().dataManager = this;
    // Written only when absent, so later launches keep the first launch's time for
    // GetDiffTimestamp.
    if (!ADataManager::HasKey(TIMESTAMP)) {
        ADataManager::SetInt(TIMESTAMP, GetTimestamp());
    }
}

int VTDataManager::GetTimestamp() const {
    return static_cast<int>(Calendar::UtcNow().ToUnixSeconds());
}

void VTDataManager::IncrementPlayerLaunchCount() {
    IncrementCounter(PLAYER_LAUNCH_COUNT);
}

void VTDataManager::IncrementPlayerGameCount() {
    IncrementCounter(PLAYER_GAME_COUNT);
}

std::map<std::string, double> VTDataManager::GetDuskFenRevenue() const {
    try {
        const Json stored = ADataManager::GetObject(DUSKFEN_REVENUE, "{}");
        std::map<std::string, double> revenues;
        for (const auto& [key, revenue] : stored.AsObject()) {
            revenues[key] = revenue.AsNumber();
        }
        return revenues;
    } catch (const JsonError&) {
        // A JsonError at any entry discards the whole record, including revenues already copied.
        return {};
    }
}

void VTDataManager::SetDuskFenRevenue(const std::map<std::string, double>& revenues) {
    Json::Members stored;
    for (const auto& [key, revenue] : revenues) {
        stored.push_back({key, revenue});
    }
    ADataManager::SetObject(DUSKFEN_REVENUE, Json::MakeObject(std::move(stored)));
}

void VTDataManager::IncrementInterstitialsNb() {
    CheckMmpEvent(IncrementCounter(INTERSTITIALS_NB), kInterstitialMilestones, "_interstitials_watched");
}

void VTDataManager::IncrementRewardedsNb() {
    CheckMmpEvent(IncrementCounter(REWARDEDS_NB), kRewardedMilestones, "_rewardeds_watched");
}

// The level number itself is checked, not a count of wins. A lost level skips the milestones but
// still logs the finished event.
void VTDataManager::IncrementLevelPlayed(int level, bool win) {
    if (win) {
        CheckMmpEvent(level, kLevelMilestones, "_level_reached");
    }
    OutsideServices::Get().cloud->LogEvent("vt_level_finished", {});
}

// Only an exact match counts: 10 interstitials send "10_interstitials_watched" and log it to the
// cloud as "vt_10_interstitials_watched", while 11 sends nothing. A milestone that is jumped over
// is not made up later.
void VTDataManager::CheckMmpEvent(int value, std::span<const int> milestones, const std::string& endString) {
    const std::string name = std::to_string(value) + endString;
    if (std::ranges::find(milestones, value) == milestones.end() || IsMmpEventSent(name)) {
        return;
    }
    VtManager().mmpManager->SendEvent(name);
    // The saved mark stops a repeat when a milestone level is won again.
    SetMmpEventSent(name);
    OutsideServices::Get().cloud->LogEvent("vt_" + name, {});
}

} // namespace quietus::pubcore
