/*
 * Runs the local ad service's two screens: one asks for consent, the other shows the service's
 * state and changes its supply. They share only the stored answer, which the consent dialog writes
 * when it closes and the debugger reads back each frame. The debugger must be given its service
 * through Open before its first frame or click, because both go straight through that reference.
 */
#include "services/house/HouseDialogs.h"

#include "platform/content/Describe.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"
#include "services/house/LocalAdMediation.h"

#include <fmt/core.h>

namespace quietus {

constexpr std::string_view kAdConsentKey = "HOUSE_ADS_CONSENT";

// A stored 1 reads as allowed and another number as declined; only a missing key means not asked.
std::optional<bool> ConsentDialog::Answer() {
    return Preferences::HasKey(kAdConsentKey) ? std::optional(Preferences::GetInt(kAdConsentKey) == 1) : std::nullopt;
}

void ConsentDialog::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _allow, _decline);
}

void ConsentDialog::OnCreate() {
    _allow->OnClick.Connect(this, [this] { Close(true); });
    _decline->OnClick.Connect(this, [this] { Close(false); });
}

void ConsentDialog::Close(bool allowed) {
    Preferences::SetInt(kAdConsentKey, allowed ? 1 : 0);
    GetNode().SetActive(false);
}

void MediationDebugger::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _status, _close, _supplies);
}

void MediationDebugger::Open(LocalAdMediation& service) {
    _service = service;
    GetNode().SetActive(true);
}

void MediationDebugger::OnCreate() {
    _close->OnClick.Connect(this, [this] { GetNode().SetActive(false); });
    for (const auto& [supply, button] : _supplies) {
        // The supply is copied into the handler, since the loop's own names are gone by the time
        // of a click.
        button->OnClick.Connect(this, [this, chosen = supply] { _service->SetSupply(chosen); });
    }
}

void MediationDebugger::OnFrame() {
    const auto readiness = [](const IFullScreenAds& ads) { return ads.IsReady("") ? "ready" : "not loaded"; };
    const std::optional<bool> consent = ConsentDialog::Answer();
    const char* answer = consent.value_or(false) ? "allowed" : "declined";
    _status->SetText(fmt::format("Supply: {}\nInterstitial: {}\nRewarded video: {}\nConsent: {}",
                                 EnumName(_service->Supply()), readiness(_service->Interstitials()),
                                 readiness(_service->RewardedVideos()), consent ? answer : "not asked"));
}

} // namespace quietus
