/*
 * Wires the scene's buttons to calls on the ad manager and the events logger. Creation connects
 * the clicks, and start then asks for the interstitial and the rewarded video to be loaded ahead
 * of any click. Each show call gets callbacks that write the outcome's name into the input field,
 * which is also where the text event takes its name from.
 */
#include "examples/ExampleScript.h"

#include "examples/ExampleButton.h"
#include "platform/content/Describe.h"
#include "platform/object/Node.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "services/ads/ADSManager.h"
#include "services/analytics/EventsLogger.h"

namespace quietus {

void ExampleScript::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, inputField, NoAdsButton, _rewardedVideoButton, _interstitialButton, _showBannerButton,
             _hideBannerButton, _sendTextButton, _sendEventButton, _eventName);
}

void ExampleScript::OnCreate() {
    // `NoAdsButton` is a node, as it is also hidden whole, so its button is looked up here. It
    // must be set: the other buttons may be null, but this one is dereferenced.
    StartOnClick(NoAdsButton->GetComponent<Button>(), {this, &ExampleScript::OnClickRemoveAds});
    StartOnClick(_rewardedVideoButton, {this, &ExampleScript::ShowRewardedVideo});
    StartOnClick(_interstitialButton, {this, &ExampleScript::ShowInterstitial});
    StartOnClick(_showBannerButton, {this, &ExampleScript::ShowBanner});
    StartOnClick(_hideBannerButton, {this, &ExampleScript::HideBanner});
    // `SendEvent` is overloaded, so lambdas pick the overload. Both read their text at the click,
    // not now.
    StartOnClick(_sendTextButton, {this, [this] { SendEvent(); }});
    StartOnClick(_sendEventButton, {this, [this] { SendEvent(_eventName); }});
}

void ExampleScript::OnStart() {
    apps::ADSManager::LoadInterstitial();
    apps::ADSManager::LoadRewardedVideo();
    NoAdsButton->SetActive(!apps::ADSManager::IsNoAds());
}

void ExampleScript::ShowRewardedVideo() {
    apps::ADSManager::ShowRewardedVideo("Coins3X", Writes("OnCompletedRewardedVideo"), Writes("OnClosedRewardedVideo"),
                                        Writes("OnFailedRewardedVideo"));
}

void ExampleScript::ShowInterstitial() {
    apps::ADSManager::ShowInterstitial("OnFinished", Writes("OnClosedInterstitial"), Writes("OnFailedInterstitial"));
}

void ExampleScript::OnClickRemoveAds() {
    apps::ADSManager::RemoveAds();
    NoAdsButton->SetActive(false);
}

void ExampleScript::ShowBanner() {
    apps::ADSManager::DisplayBanner();
}

void ExampleScript::HideBanner() {
    apps::ADSManager::HideBanner();
}

void ExampleScript::SendEvent() const {
    SendEvent(inputField->GetText());
}

void ExampleScript::SendEvent(const std::string& eventName) const {
    apps::EventsLogger::CustomEvent(eventName);
}

Callback<> ExampleScript::Writes(std::string outcome) {
    // The text is moved into the callback because an ad can end after this call has returned.
    return {this, [this, outcome = std::move(outcome)] { inputField->SetText(outcome); }};
}

} // namespace quietus
