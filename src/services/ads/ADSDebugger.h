/*
 * An ad provider for runs without an ad network, which can be handed to ADSManager like any other.
 * Its availability answers simply mirror the switches kept in the base class, so turning a switch
 * on makes that kind of ad ready at once, with no load needed.
 */
#pragma once

#include "services/ads/ADSProvider.h"

#include <string_view>

namespace quietus::apps {

// A provider that only logs what it is asked. It shows nothing and calls no callback.
class ADSDebugger final : public ADSProvider {
public:
    // Can be changed at any time and applies from the next line logged.
    bool IsDebuging;

    // Every kind of ad starts switched off.
    ADSDebugger(std::string_view key, bool isDebuging);

    void CreateBanner() const { Note(UseBanner(), "The Banner ad is Created."); }
    void LoadBanner() override { Note(UseBanner(), "The Banner ad is Loaded."); }
    void DisplayBanner() override { Note(UseBanner(), "The Banner ad is Displayed."); }
    // Logged whatever the banner switch says, because ADSManager::RemoveAds turns the switch off
    // before it hides and destroys the banner.
    void DestroyBanner() override { Note(true, "The Banner ad is Destroyed."); }
    void HideBanner() override { Note(true, "The Banner ads is Hided."); }

    void LoadInterstitial() override { Note(UseInterstitial(), "The Interstitial ad is Loaded."); }
    void LoadRewardedVideo() override { Note(UseRewardedVideo(), "The RewardsVideo ad is Loaded."); }
    bool IsInterstitialAvailable() const override { return UseInterstitial(); }
    bool IsRewardedVideoAvailable() const override { return UseRewardedVideo(); }
    bool ShowInterstitial(const std::string& placementName, Callback<> onClose, Callback<> onFailed) override;
    bool ShowRewardedVideo(const std::string& placementName, Callback<> onCompleted, Callback<> onClose,
                           Callback<> onFailed) override;

private:
    // Pass true for a line that should not depend on any ad switch.
    void Note(bool isSwitchedOn, std::string_view line) const;
};

} // namespace quietus::apps
