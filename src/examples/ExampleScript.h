#pragma once

#include "platform/object/Component.h"

#include <string>

namespace quietus {

class Button;
class InputField;

// How to show ads and send an analytics event. Each ad's outcome is written into the input field. The scene gives each
// action a button; `NoAdsButton` is the one that removes ads.
class ExampleScript final : public Component {
public:
    Ref<InputField> inputField;
    Ref<Node> NoAdsButton;

    void Describe(FieldVisitor& fields) override;

    void ShowRewardedVideo();
    void ShowInterstitial();
    void OnClickRemoveAds();
    void ShowBanner();
    void HideBanner();
    // Sends the input field's text.
    void SendEvent() const;
    void SendEvent(const std::string& eventName) const;

private:
    void OnCreate() override;
    void OnStart() override;
    Callback<> Writes(std::string outcome);

    Ref<Button> _rewardedVideoButton;
    Ref<Button> _interstitialButton;
    Ref<Button> _showBannerButton;
    Ref<Button> _hideBannerButton;
    Ref<Button> _sendTextButton;  // sends the input field's text
    Ref<Button> _sendEventButton; // sends `_eventName`
    std::string _eventName;
};

} // namespace quietus
