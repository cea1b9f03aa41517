#pragma once

#include "ui/screens/panels/Panel.h"

namespace quietus {

class ButtonWrapper;

// Announces the first interstitial of the day.
class FirstInterstitialPanel final : public Panel {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(Callback<> closeCallback) { _closeCallback = std::move(closeCallback); }
    void CloseButtonClicked();

private:
    void OnCreate() override;

    Ref<ButtonWrapper> _closeButton;
    Callback<> _closeCallback;
};

} // namespace quietus
