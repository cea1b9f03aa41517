/*
 * Fills the shop's offers from the configs and the offers resolver, then raises a signal with the
 * shop tab's position so that listeners can ask again about free buttons. Init must run first,
 * because Show reads the resolver that Init fetches. Later pings come from each further Show and
 * from state changes of the first diamond and first money offer, the same two that HasFreeButtons
 * looks at.
 */
#include "ui/screens/shop/StoreWithInApp.h"

#include "core/container/DIContainer.h"
#include "economy/offers/ChestOffer.h"
#include "economy/offers/OffersResolver.h"
#include "flow/config/Configs.h"
#include "flow/root/ProjectContext.h"
#include "platform/content/Describe.h"
#include "platform/object/Log.h"
#include "ui/screens/menu/ButtonsLayout.h"
#include "ui/screens/shop/DiamondOffer.h"
#include "ui/screens/shop/LimitedSkinOffer.h"
#include "ui/screens/shop/MoneyOffer.h"
#include "ui/screens/shop/VipView.h"

namespace quietus {

void StoreWithInApp::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _diamondsOffers, _moneyOffers, _limitedSkinOffer, _chestsOffers, _vipView);
}

void StoreWithInApp::Init() {
    Log::Info("StoreWithInApp INIT");
    _offersResolver = DIContainer::AsSingle<OffersResolver>();
    // Fills the offers before the handlers below are connected, so state changes during this first
    // fill raise no pings of their own; Show ends with one.
    Show();
    _diamondsOffers->First().OnStateChanged.Connect(this, &StoreWithInApp::Ping);
    _moneyOffers->First().OnStateChanged.Connect(this, &StoreWithInApp::Ping);
}

void StoreWithInApp::Show() {
    const InAppsConfigs& configs = ProjectContext::Current().GetConfigs().InAppsConfigs;
    _limitedSkinOffer->Init(configs, _offersResolver->FirstDayEven(), _offersResolver->IsLimitedOfferEnable(),
                            _offersResolver->TimeCounter());
    _vipView->Init(configs);
    _diamondsOffers->Init(configs);
    _moneyOffers->Init(ProjectContext::Current().GetConfigs());
    _chestsOffers->Init();
    Ping();
}

bool StoreWithInApp::HasFreeButtons() const {
    return _diamondsOffers->First().IsFree() || _moneyOffers->First().IsFree();
}

void StoreWithInApp::Ping() const {
    OnTriggerButtonPing.Raise(ButtonsLayout::kShopTab);
}

} // namespace quietus
