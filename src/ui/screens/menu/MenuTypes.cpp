/*
 * Hands the component types of the menu, shop, popups and tutorial finger to the type registry in
 * one call, grouped by subject. The types are template arguments, so each needs its header
 * included above, directly or through another.
 */
#include "ui/screens/menu/MenuTypes.h"

#include "platform/content/TypeRegistry.h"
#include "ui/screens/menu/ButtonsLayout.h"
#include "ui/screens/menu/EnvironmentDataPanel.h"
#include "ui/screens/menu/HomeButtons.h"
#include "ui/screens/menu/LevelsMapController.h"
#include "ui/screens/menu/LockedPanels.h"
#include "ui/screens/menu/MissionsCounter.h"
#include "ui/screens/popups/ExchangePanel.h"
#include "ui/screens/popups/FirstInterstitialPanel.h"
#include "ui/screens/popups/FreePackPanel.h"
#include "ui/screens/popups/LevelRefusedPanel.h"
#include "ui/screens/popups/NoInternetPanel.h"
#include "ui/screens/popups/NotSavingPanel.h"
#include "ui/screens/popups/RateUsPanel.h"
#include "ui/screens/popups/SpringIn.h"
#include "ui/screens/shop/DailyOfferView.h"
#include "ui/screens/shop/DiamondOffer.h"
#include "ui/screens/shop/FreeAndAdsWithCooldown.h"
#include "ui/screens/shop/LimitedSkinOffer.h"
#include "ui/screens/shop/MoneyOffer.h"
#include "ui/screens/shop/PanelShop.h"
#include "ui/screens/shop/StoreWithInApp.h"
#include "ui/screens/shop/VipView.h"
#include "ui/screens/tutorial/FingerMovement.h"

namespace quietus {

void RegisterMenuTypes(TypeRegistry& types) {
    // PanelMissions and GlobalMapPanel add nothing to Panel, yet are registered separately because
    // each is a type of its own.
    types.Add<HomeButton, ButtonsLayout, HomeButtons, PanelMissions, GlobalMapPanel>();
    // LevelmapPoint is listed beside its controller because it is a component too, the one on the
    // prefab that the controller instantiates for each level.
    types.Add<EnvironmentDataPanel, MissionsCounter, LevelmapPoint, LevelsMapController>();
    types.Add<PanelShop, StoreWithInApp, DiamondOffer, DiamondsOffers, MoneyOffer, MoneyOffers>();
    types.Add<VipView, LimitedSkinOffer, FreeAndAdsWithCooldown, DailyOfferView>();
    types.Add<RateStar, RateUsPanel, FirstInterstitialPanel, NoInternetPanel, NotSavingPanel, LevelRefusedPanel,
              SpringIn>();
    types.Add<ExchangePanel, ExchangePanelCurrencyView, FreePackPanel, FreeMegaPackPanel, FreePackRewardView>();
    types.Add<FingerMovement>();
}

} // namespace quietus
