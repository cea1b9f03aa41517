#pragma once

#include "platform/object/Object.h"
#include "platform/time/DateTime.h"

namespace quietus {

// Remembers whether the notice that comes before a day's first interstitial has been shown. A new day is noticed at the
// next launch.
class NotificationPanelsService final : public Object {
public:
    NotificationPanelsService();

    bool IsShownInterstitialPanelThisDay() const { return _isShownInterstitialPanelThisDay; }
    void SetShownInterstitialPanel();

private:
    DateTime lastShownTime;
    bool _isShownInterstitialPanelThisDay = false;
};

} // namespace quietus
