/*
 * Holds back a callback until the player accepts, keeping the answer in a stored key so that later
 * calls go straight through.
 */
#include "ui/screens/home/GDPRPanel.h"

#include "platform/content/Describe.h"
#include "platform/device/Device.h"
#include "platform/ui/controls/Button.h"
#include "services/analytics/EventsLogger.h"
#include "services/pubcore/ads/AdsManager.h"
#include "ui/screens/widgets/ButtonWrapper.h"

namespace quietus {

void GDPRPanel::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _privacy, _termsAndConditions, _accept);
}

void GDPRPanel::OnCreate() {
    for (const Ref<Button>& link : {_privacy, _termsAndConditions}) {
        link->OnClick.Connect(this, [] { Device::OpenUrl(pubcore::AdsManager::DataPrivacyUrl()); });
    }
    _accept->AddListener({this, &GDPRPanel::Accept});
}

void GDPRPanel::StartGDPR(Callback<> onAccept) {
    // Only a stored 1 counts as consent; the key's default of 0 brings up the overlay.
    const bool isAccepted = _isAccepted.Value() == 1;
    GetNode().SetActive(!isAccepted);
    if (isAccepted) {
        onAccept();
    } else {
        apps::EventsLogger::CustomEvent("UI:GDPR:Showed");
        _onAccept = std::move(onAccept);
    }
}

void GDPRPanel::Accept() {
    GetNode().SetActive(false);
    apps::EventsLogger::CustomEvent("UI:GDPR:Closed");
    // Stored before the callback runs, so whatever it starts already finds the consent recorded.
    _isAccepted.SetValue(1);
    _onAccept();
}

} // namespace quietus
