/*
 * Lets `ADSManager` work with any provider through one switch per kind of ad, load and display
 * calls, and shows that answer through callbacks.
 */
#pragma once

#include "platform/object/Callback.h"

#include <string>

namespace quietus::apps {

// A source of ads, as `ADSManager` sees it.
class IADS {
public:
    // `ADSManager` takes its provider as a `std::unique_ptr<IADS>`, so providers are destroyed
    // through this type.
    virtual ~IADS() = default;

    // The placement of the last show request.
    virtual const std::string& AdPlacement() const = 0;

    virtual bool UseBanner() const = 0;
    // In `ADSProvider` this only stores the flag; a banner already on screen stays until
    // `HideBanner`.
    virtual void SetUseBanner(bool use) = 0;
    virtual bool UseInterstitial() const = 0;
    virtual void SetUseInterstitial(bool use) = 0;
    virtual bool UseRewardedVideo() const = 0;
    virtual void SetUseRewardedVideo(bool use) = 0;

    virtual void DestroyBanner() = 0;
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    // The answer tells whether the request was accepted, not whether an ad was seen.
    virtual bool ShowInterstitial(const std::string& placementName, Callback<> onClose, Callback<> onFailed) = 0;
    // The providers here call either `onCompleted` or `onFailed`, then `onClose`.
    virtual bool ShowRewardedVideo(const std::string& placementName, Callback<> onCompleted, Callback<> onClose,
                                   Callback<> onFailed) = 0;
};

} // namespace quietus::apps
