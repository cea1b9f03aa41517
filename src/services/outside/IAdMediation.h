#pragma once

#include "platform/object/Signal.h"

#include <string>
#include <utility>
#include <vector>

namespace quietus {

// One ad that was paid for.
struct AdImpression {
    double revenue = 0.; // US dollars
    std::string adFormat;
    std::string adUnitId;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
};

struct MediationOptions {
    std::string userId;
    bool verboseLogging = false;
    std::vector<std::pair<std::string, std::string>> extraParameters;
};

struct MediationConfiguration {
    std::string countryCode;
    bool isInConsentRegion = false;
};

enum class BannerPosition { TopCenter, BottomCenter };

struct BannerOptions {
    BannerPosition position = BannerPosition::BottomCenter;
    bool isAdaptive = false;
    std::string placement;
};

// Interstitials or rewarded videos. A show ends either in `OnDisplayFailed`, or in `OnDisplayed`, `OnRevenuePaid`,
// perhaps `OnRewardReceived`, and `OnHidden`, in that order.
class IFullScreenAds {
public:
    Signal<> OnLoaded;
    Signal<> OnLoadFailed;
    Signal<> OnDisplayFailed;
    Signal<> OnDisplayed;
    Signal<> OnClicked;
    Signal<const AdImpression&> OnRevenuePaid;
    Signal<> OnRewardReceived;
    Signal<> OnHidden;

    virtual ~IFullScreenAds() = default;

    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Show(const std::string& adUnitId) = 0;
};

class IBannerAds {
public:
    Signal<> OnLoaded;
    Signal<> OnClicked;
    Signal<const AdImpression&> OnRevenuePaid;

    virtual ~IBannerAds() = default;

    // The banner starts hidden, and loads and refreshes itself.
    virtual void Create(const std::string& adUnitId, const BannerOptions& options) = 0;
    virtual void SetVisible(bool visible) = 0;
};

// The service that fills the game's ads. Its signals are raised on the main thread, never inside the call that caused
// them.
class IAdMediation {
public:
    Signal<const MediationConfiguration&> OnReady;

    virtual ~IAdMediation() = default;

    // As analytics know the service.
    virtual std::string Name() const = 0;
    virtual void Start(const MediationOptions& options) = 0;

    virtual IFullScreenAds& Interstitials() = 0;
    virtual IFullScreenAds& RewardedVideos() = 0;
    virtual IBannerAds& Banner() = 0;

    // `onError` runs when the dialog cannot be shown.
    virtual void ShowConsentDialog(Callback<> onError) = 0;
    virtual void ShowDebugger() = 0;
};

} // namespace quietus
