#pragma once

#include "platform/object/Component.h"

#include <string>

namespace quietus {

class InputField;

// How to show ads and send an analytics event. Each ad's outcome is written into the input field.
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
    void OnStart() override;
    Callback<> Writes(std::string outcome);
};

} // namespace quietus
