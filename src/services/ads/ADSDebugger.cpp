/*
 * Stands in for an ad network by writing each request to the log. Every line goes through Note,
 * which needs both the debug flag and the switch passed with it.
 */
#include "services/ads/ADSDebugger.h"

#include "services/analytics/Debuger.h"
#include "services/outside/OutsideServices.h"

namespace quietus::apps {

// IsDebuging is set before the body runs, so the first line already obeys it. The key is masked
// before it is logged.
ADSDebugger::ADSDebugger(std::string_view key, bool isDebuging)
    : ADSProvider(false, false, false), IsDebuging(isDebuging) {
    Note(true, "The ADS is intialized with key: " + MaskedKey(key));
}

bool ADSDebugger::ShowInterstitial(const std::string& placementName, Callback<>, Callback<>) {
    _adPlacement = placementName;
    Note(UseInterstitial(), "Show Interstitial ad.");
    return true;
}

// True comes back even with the switch off, and the completion line is only text: no reward is
// given from here.
bool ADSDebugger::ShowRewardedVideo(const std::string& placementName, Callback<>, Callback<>, Callback<>) {
    _adPlacement = placementName;
    Note(UseRewardedVideo(), "Show RewardsVideo ad.");
    Note(UseRewardedVideo(), "RewardsVideo ad is completed.");
    return true;
}

void ADSDebugger::Note(bool isSwitchedOn, std::string_view line) const {
    if (IsDebuging && isSwitchedOn) {
        Debuger::Log(line);
    }
}

} // namespace quietus::apps
