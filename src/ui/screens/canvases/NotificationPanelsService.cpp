/*
 * Keeps the time of the last first-interstitial notice in Preferences as decimal ticks. The
 * constructor reads it once and decides whether that was today; SetShownInterstitialPanel updates
 * memory and storage together.
 */
#include "ui/screens/canvases/NotificationPanelsService.h"

#include "platform/object/Log.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Calendar.h"

#include <charconv>

namespace quietus {
namespace {

constexpr const char* notificationPanelLastShownTimeKey = "NotificationPanelLastShownTimeKey";

// Anything unreadable counts as never.
DateTime StoredNoticeTime() {
    const std::string text = Preferences::GetString(notificationPanelLastShownTimeKey);
    std::int64_t ticks = 0;
    // Without leading digits, or on overflow, from_chars leaves `ticks` at 0, which gives the
    // earliest date.
    std::from_chars(text.data(), text.data() + text.size(), ticks);
    return DateTime(ticks);
}

} // namespace

// The flag is computed from lastShownTime, so that field must stay declared before it.
NotificationPanelsService::NotificationPanelsService()
    : lastShownTime(StoredNoticeTime()), _isShownInterstitialPanelThisDay(lastShownTime.Date() == Calendar::Today()) {
    const TimeSpan ago = Calendar::Now() - lastShownTime;
    Log::Info("NotificationPanelsService: Last interstitial shown {0}:{1} ago. Is shown today: {2}", ago.Hours(),
              ago.Minutes(), _isShownInterstitialPanelThisDay);
}

void NotificationPanelsService::SetShownInterstitialPanel() {
    _isShownInterstitialPanelThisDay = true;
    lastShownTime = Calendar::Now();
    Preferences::SetString(notificationPanelLastShownTimeKey, std::to_string(lastShownTime.Ticks()));
}

} // namespace quietus
