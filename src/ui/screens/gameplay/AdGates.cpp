/*
 * Decides whether an ad, a notice or the no-internet popup comes before the player can go on. VIP
 * and no-ads players pass both ChooseInterstitial and StopIfOffline untouched; ShowInterstitial
 * makes no such check itself.
 */
#include "ui/screens/gameplay/AdGates.h"

#include "core/container/DIContainer.h"
#include "flow/network/InternetCheckService.h"
#include "flow/progress/ILevelsData.h"
#include "services/ads/ADSManager.h"
#include "services/ads/AdsConstants.h"
#include "ui/screens/canvases/NotificationPanelsService.h"
#include "ui/screens/panels/PanelManager.h"
#include "ui/screens/popups/FirstInterstitialPanel.h"
#include "ui/screens/popups/NoInternetPanel.h"
#include "ui/screens/widgets/ButtonWrapper.h"

namespace quietus {
namespace {

using apps::ADSManager;

constexpr float kInterstitialOpeningTime = 0.3f; // seconds

bool IsAdFree() {
    return ADSManager::IsVip() || ADSManager::IsNoAds();
}

void SetAllInteractable(const std::vector<Ref<ButtonWrapper>>& buttons, bool interactable) {
    for (const Ref<ButtonWrapper>& button : buttons) {
        button->SetInteractable(interactable);
    }
}

} // namespace

void AdGates::ChooseInterstitial(PanelManager& popups, const Callback<>& withAd, const Callback<>& withoutAd) {
    NotificationPanelsService& notices = *DIContainer::AsSingle<NotificationPanelsService>();
    // Availability is tested before the notice, so the day's notice is not used up when there is
    // no ad to follow it.
    if (IsAdFree() || !ADSManager::IsInterstitialAvailable() ||
        DIContainer::AsSingle<ILevelsData>()->GlobalLevelID() < apps::AdsConstants::AdsStartLevel) {
        withoutAd();
    } else if (notices.IsShownInterstitialPanelThisDay()) {
        withAd();
    } else {
        // The popup receives `withAd`, so the road waits on it. The day is marked as soon as it
        // opens, not when the ad is shown.
        popups.OpenPanel<FirstInterstitialPanel>(/*closePrevious=*/false, /*hidePrevious=*/true)->Init(withAd);
        notices.SetShownInterstitialPanel();
    }
}

Routine AdGates::ShowInterstitial(const char* placement, Callback<> onClosed, Callback<> onFailed,
                                  std::vector<Ref<ButtonWrapper>> buttons) {
    SetAllInteractable(buttons, false);
    if (ADSManager::AutoShowInterstitial(placement, /*playerLevel=*/-1, onClosed, onFailed)) {
        // Waits only if an ad was started; otherwise the buttons come back at once.
        AWAIT(Seconds{kInterstitialOpeningTime});
    }
    SetAllInteractable(buttons, true);
}

Ref<NoInternetPanel> AdGates::StopIfOffline(const Ref<PanelManager>& popups, Callback<> onPaid) {
    // Ads disabled for the mission, or a null manager, also let the player through. Callers must
    // treat null as leave to go on.
    if (IsAdFree() || ADSManager::IsDisabledAdsThisMission() || !popups ||
        DIContainer::AsSingle<InternetCheckService>()->IsInternetActive()) {
        return nullptr;
    }
    Ref<NoInternetPanel> popup = popups->OpenPanel<NoInternetPanel>(/*closePrevious=*/false, /*hidePrevious=*/true);
    popup->Init(std::move(onPaid));
    return popup;
}

} // namespace quietus
