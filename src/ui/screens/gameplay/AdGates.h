#pragma once

#include "platform/object/Callback.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

#include <vector>

namespace quietus {

class ButtonWrapper;
class NoInternetPanel;
class PanelManager;

// What ads put between the player and the next level.
namespace AdGates {

// Continues with `withAd` when an interstitial is due, after the notice if it is the day's first; else with
// `withoutAd`.
void ChooseInterstitial(PanelManager& popups, const Callback<>& withAd, const Callback<>& withoutAd);
// Shows an interstitial, keeping the buttons from being pressed until it is up.
Routine ShowInterstitial(const char* placement, Callback<> onClosed, Callback<> onFailed,
                         std::vector<Ref<ButtonWrapper>> buttons);

// Opens the no-internet popup if the player is offline and is meant to see ads; null otherwise.
Ref<NoInternetPanel> StopIfOffline(const Ref<PanelManager>& popups, Callback<> onPaid = {});

} // namespace AdGates

} // namespace quietus
